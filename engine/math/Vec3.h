/*
 * The three-component vector that the matrices and quaternions build on, for points, directions
 * and scales alike. Nothing marks which of these a value is, so callers choose the matching
 * transform. Operators work per component and return new values; only the compound assignments
 * change the vector in place.
 */
#pragma once

#include <cmath>

namespace engine {

// Left-handed world, y up: x to the right, z forward.
struct Vec3 {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;

  constexpr Vec3() = default;
  constexpr Vec3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}

  constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
  constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
  constexpr Vec3 operator-() const { return {-x, -y, -z}; }
  constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
  constexpr Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
  Vec3& operator+=(Vec3 o) { return *this = *this + o; }
  Vec3& operator-=(Vec3 o) { return *this = *this - o; }
  Vec3& operator*=(float s) { return *this = *this * s; }
  // Compares exactly, without a tolerance, so results of different calculations may differ by
  // rounding alone.
  constexpr bool operator==(const Vec3&) const = default;

  float length() const { return std::sqrt(x * x + y * y + z * z); }
  // Saves the square root where lengths are only compared or tested for 0.
  constexpr float sqrLength() const { return x * x + y * y + z * z; }

  // The zero vector for lengths up to 0.00001, as route sampling expects.
  Vec3 normalized() const {
    float len = length();
    return len > 0.00001f ? *this / len : Vec3{};
  }

  static constexpr float dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
  // The order matters, since swapping the arguments flips the sign: right x up = forward, up x
  // right = back.
  static constexpr Vec3 cross(Vec3 a, Vec3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
  }
  static float distance(Vec3 a, Vec3 b) { return (a - b).length(); }
  static constexpr Vec3 scale(Vec3 a, Vec3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
  // `t` is not clamped; values outside [0, 1] run past the ends.
  static constexpr Vec3 lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }
  static Vec3 moveTowards(Vec3 current, Vec3 target, float maxStep) {
    Vec3 d = target - current;
    float len = d.length();
    // Arrival returns the target exactly: from 0 to 10 along x in steps of 3 the calls give 3, 6,
    // 9, 10. The test for 0 matters for a negative `maxStep`, where the first test fails and the
    // division below would be 0 / 0.
    if (len <= maxStep || len == 0.0f)
      return target;
    return current + d / len * maxStep;
  }

  static constexpr Vec3 zero() { return {0, 0, 0}; }
  static constexpr Vec3 one() { return {1, 1, 1}; }
  static constexpr Vec3 up() { return {0, 1, 0}; }
  static constexpr Vec3 down() { return {0, -1, 0}; }
  static constexpr Vec3 right() { return {1, 0, 0}; }
  static constexpr Vec3 left() { return {-1, 0, 0}; }
  static constexpr Vec3 forward() { return {0, 0, 1}; }
  static constexpr Vec3 back() { return {0, 0, -1}; }
};

inline constexpr Vec3 operator*(float s, Vec3 v) {
  return v * s;
}

}  // namespace engine
