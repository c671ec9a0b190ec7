#pragma once

#include <array>

#include "engine/math/Mat4.h"
#include "engine/math/Vec3.h"
#include "engine/math/Vec4.h"

namespace engine {

// The six planes of a camera's view volume, for skipping what it cannot see.
class Frustum {
 public:
  explicit Frustum(const Mat4& viewProjection);
  // False only when the sphere lies wholly outside one plane. Inline: a frame
  // tests every renderer.
  bool intersectsSphere(Vec3 c, float radius) const {
    for (const Vec4& p : planes_) {
      if (p.x * c.x + p.y * c.y + p.z * c.z + p.w < -radius)
        return false;
    }
    return true;
  }

 private:
  std::array<Vec4, 6> planes_;  // normal xyz pointing inwards, w offset
};

}  // namespace engine
