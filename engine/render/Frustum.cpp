/*
 * Derives six inward-facing planes from a view-projection matrix, for the sphere test in the
 * header.
 */
#include "engine/render/Frustum.h"

#include <cmath>

namespace engine {

Frustum::Frustum(const Mat4& m) {
  // Rows of the clip matrix combined: -w <= x, y, z <= w inside.
  auto row = [&](int r) { return Vec4{m.at(r, 0), m.at(r, 1), m.at(r, 2), m.at(r, 3)}; };
  Vec4 x = row(0), y = row(1), z = row(2), w = row(3);
  auto add = [](Vec4 a, Vec4 b) { return Vec4{a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w}; };
  auto sub = [](Vec4 a, Vec4 b) { return Vec4{a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w}; };
  // The bound -w <= x becomes w + x >= 0, hence the sums and differences.
  planes_ = {add(w, x), sub(w, x), add(w, y), sub(w, y), add(w, z), sub(w, z)};
  for (Vec4& p : planes_) {
    // With a unit normal the plane equation gives a true distance, which can be compared with a
    // sphere's radius.
    float length = std::sqrt(p.x * p.x + p.y * p.y + p.z * p.z);
    if (length > 0.0f)
      p = {p.x / length, p.y / length, p.z / length, p.w / length};
  }
}

}  // namespace engine
