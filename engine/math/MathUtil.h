/*
 * Small scalar helpers for angles, ranges and stepping, kept inline so that the vector, quaternion
 * and matrix code can share them.
 */
#pragma once

#include <algorithm>
#include <cmath>

namespace engine {

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kDeg2Rad = kPi / 180.0f;
inline constexpr float kRad2Deg = 180.0f / kPi;

// `t` is not limited: 1.5 goes half the distance beyond `b`. Use `lerpClamped` to stay between the
// ends.
inline constexpr float lerp(float a, float b, float t) {
  return a + (b - a) * t;
}
inline constexpr float clamp(float v, float lo, float hi) {
  return v < lo ? lo : (v > hi ? hi : v);
}
inline constexpr int clamp(int v, int lo, int hi) {
  return v < lo ? lo : (v > hi ? hi : v);
}
inline constexpr float clamp01(float v) {
  return clamp(v, 0.0f, 1.0f);
}
inline constexpr float lerpClamped(float a, float b, float t) {
  return lerp(a, b, clamp01(t));
}

// Wraps into [-180, 180]: the remainder of division by 360 (sign kept), then one
// addition or subtraction of 360.
inline float wrapAngle(float degrees) {
  float a = std::fmod(degrees, 360.0f);
  if (a > 180.0f)
    return a - 360.0f;
  if (a < -180.0f)
    return a + 360.0f;
  return a;
}

// Into [0, 360).
inline float repeatAngle(float degrees) {
  float a = std::fmod(degrees, 360.0f);
  if (a < 0.0f)
    a += 360.0f;
  // A tiny negative remainder plus 360 can round to exactly 360 in a float, which lies outside the
  // range.
  return a >= 360.0f ? 0.0f : a;
}

inline float moveTowards(float current, float target, float maxStep) {
  // Returning the target itself avoids overshoot and makes the arrival exact.
  if (std::fabs(target - current) <= maxStep)
    return target;
  return current + (target > current ? maxStep : -maxStep);
}

}  // namespace engine
