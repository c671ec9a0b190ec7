/*
 * Makes rotations from an axis, from Euler angles or from a direction, blends and compares them,
 * and applies them to vectors. The methods assume unit length, which the constructors of rotations
 * here aim to deliver and `normalized` restores. In a product the right factor acts first. A
 * quaternion and its negative are the same rotation, which `slerp` and `angle` have to allow for.
 */
#include "engine/math/Quat.h"

#include <cmath>

#include "engine/math/MathUtil.h"

namespace engine {

Quat Quat::angleAxis(float degrees, Vec3 axis) {
  Vec3 n = axis.normalized();
  float half = degrees * kDeg2Rad * 0.5f;
  float s = std::sin(half);
  return {n.x * s, n.y * s, n.z * s, std::cos(half)};
}

// Read from right to left: roll, then pitch, then yaw, the order that `eulerAngles` takes apart
// again.
Quat Quat::euler(float pitch, float yaw, float roll) {
  return angleAxis(yaw, Vec3::up()) * angleAxis(pitch, Vec3::right()) *
         angleAxis(roll, Vec3::forward());
}

Quat Quat::lookRotation(Vec3 forward, Vec3 up) {
  Vec3 f = forward.normalized();
  if (f.sqrLength() == 0.0f)
    return identity();
  // Up crossed with forward gives right in this left-handed world: (0, 1, 0) x (0, 0, 1) = (1, 0,
  // 0).
  Vec3 r = Vec3::cross(up, f).normalized();
  if (r.sqrLength() == 0.0f) {
    // Looking straight along `up`: pick any right axis perpendicular to forward.
    r = Vec3::cross(Vec3::forward(), f).normalized();
    // Forward lies along z as well, so the world's right axis is already perpendicular to it.
    if (r.sqrLength() == 0.0f)
      r = Vec3::right();
  }
  Vec3 u = Vec3::cross(f, r);
  // Columns r, u, f form the rotation matrix.
  float m00 = r.x, m01 = u.x, m02 = f.x;
  float m10 = r.y, m11 = u.y, m12 = f.y;
  float m20 = r.z, m21 = u.z, m22 = f.z;
  float trace = m00 + m11 + m22;
  Quat q;
  // Each branch divides by four times a component that is large enough to keep the quotients
  // accurate. A half turn about y has trace -1 and m11 = 1, so the third branch runs: s = 4 and y
  // = 1.
  if (trace > 0.0f) {
    float s = std::sqrt(trace + 1.0f) * 2.0f;
    q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
  } else if (m00 > m11 && m00 > m22) {
    float s = std::sqrt(1.0f + m00 - m11 - m22) * 2.0f;
    q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
  } else if (m11 > m22) {
    float s = std::sqrt(1.0f + m11 - m00 - m22) * 2.0f;
    q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
  } else {
    float s = std::sqrt(1.0f + m22 - m00 - m11) * 2.0f;
    q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
  }
  return q.normalized();
}

Quat Quat::slerp(Quat a, Quat b, float t) {
  t = clamp01(t);
  float d = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
  // Flipping one sign keeps the rotation but makes the blend take the shorter way round.
  if (d < 0.0f) {
    b = {-b.x, -b.y, -b.z, -b.w};
    d = -d;
  }
  // Above this the angle between the quaternions is under about 1.8 degrees and the sine below
  // nears 0, so a straight blend, brought back to unit length, replaces the division.
  if (d > 0.9995f) {
    Quat r{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t,
           a.w + (b.w - a.w) * t};
    return r.normalized();
  }
  float theta = std::acos(d);
  float sa = std::sin((1.0f - t) * theta) / std::sin(theta);
  float sb = std::sin(t * theta) / std::sin(theta);
  return {a.x * sa + b.x * sb, a.y * sa + b.y * sb, a.z * sa + b.z * sb, a.w * sa + b.w * sb};
}

float Quat::angle(Quat a, Quat b) {
  float d = std::fabs(a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w);
  // Rounding can push the dot product past 1, where acos would return NaN.
  return d >= 1.0f ? 0.0f : 2.0f * std::acos(d) * kRad2Deg;
}

Vec3 Quat::eulerAngles() const {
  // Rotation matrix entries of R = Ry * Rx * Rz.
  float m02 = 2.0f * (x * z + w * y);
  float m22 = 1.0f - 2.0f * (x * x + y * y);
  float m12 = 2.0f * (y * z - w * x);
  float m10 = 2.0f * (x * y + w * z);
  float m11 = 1.0f - 2.0f * (x * x + z * z);
  float m00 = 1.0f - 2.0f * (y * y + z * z);
  float m20 = 2.0f * (x * z - w * y);
  float sinPitch = clamp(-m12, -1.0f, 1.0f);
  float pitch = std::asin(sinPitch);
  float yaw, roll;
  // Near a pitch of 90 degrees up or down, yaw and roll turn about the same axis and both atan2
  // calls would get arguments near 0. The whole turn then goes into yaw, with roll set to 0.
  if (std::fabs(sinPitch) < 0.99999f) {
    yaw = std::atan2(m02, m22);
    roll = std::atan2(m10, m11);
  } else {
    yaw = std::atan2(-m20, m00);
    roll = 0.0f;
  }
  return {repeatAngle(pitch * kRad2Deg), repeatAngle(yaw * kRad2Deg), repeatAngle(roll * kRad2Deg)};
}

Quat Quat::normalized() const {
  float len = std::sqrt(x * x + y * y + z * z + w * w);
  if (len <= 0.0f)
    return identity();
  return {x / len, y / len, z / len, w / len};
}

Quat Quat::operator*(Quat o) const {
  return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y - x * o.z + y * o.w + z * o.x,
          w * o.z + x * o.y - y * o.x + z * o.w, w * o.w - x * o.x - y * o.y - z * o.z};
}

// Same result as q * v * inverse(q) for a unit quaternion, with two cross products instead of two
// full quaternion products.
Vec3 Quat::operator*(Vec3 v) const {
  Vec3 u{x, y, z};
  Vec3 t = Vec3::cross(u, v) * 2.0f;
  return v + t * w + Vec3::cross(u, t);
}

}  // namespace engine
