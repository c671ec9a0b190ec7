#pragma once

#include <vector>

#include "engine/math/Vec3.h"

namespace engine {
class Transform;
}

// Which way a point on a Task rail faces: toward the point a little further along the
// route, so that the heading turns smoothly, and a little early, into every bend. The
// Task camera turns with it.
class RailHeading {
 public:
  static constexpr float kLookAhead = 30.0f;

  // The point `distance` further along the route from `from`, a point on the segment
  // that ends at points[targetIndex]; the route's last point when it ends sooner.
  static engine::Vec3 PointAhead(const std::vector<engine::Vec3>& points, engine::Vec3 from,
                                 int targetIndex, float distance);

  // Turns `follow` level, to face the point kLookAhead further along the route; at the
  // very end of the route, where nothing lies ahead, it keeps its heading.
  static void Face(engine::Transform& follow, const std::vector<engine::Vec3>& points,
                   int targetIndex);
};
