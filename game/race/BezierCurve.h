#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vec3.h"

namespace Tarvel {

// Bezier curves by repeated linear interpolation; t is not clamped, so values
// outside [0, 1] extrapolate.
class BezierCurve {
 public:
  static engine::Vec3 Bezier(engine::Vec3 p0, engine::Vec3 p1, float t);
  static engine::Vec3 Bezier(engine::Vec3 p0, engine::Vec3 p1, engine::Vec3 p2, float t);
  static engine::Vec3 Bezier(engine::Vec3 p0, engine::Vec3 p1, engine::Vec3 p2, engine::Vec3 p3,
                             float t);
  // The curve of degree (count - 1) through the whole list; the list needs a point.
  static engine::Vec3 Bezier(float t, const std::vector<engine::Vec3>& p);
  static engine::Vec3 CustomBezierByTransforms(
      float t, const std::vector<engine::Ref<engine::Transform>>& p);

 private:
  static engine::Vec3 Lerp(engine::Vec3 a, engine::Vec3 b, float t) {
    return a * (1.0f - t) + b * t;
  }
};

}  // namespace Tarvel
