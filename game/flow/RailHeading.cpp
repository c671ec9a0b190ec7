/*
 * Walks a polyline by distance to find a point ahead and turns a transform toward it about the
 * vertical axis.
 */
#include "game/flow/RailHeading.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/math/MathUtil.h"
#include "engine/math/Quat.h"

using engine::Vec3;

Vec3 RailHeading::PointAhead(const std::vector<Vec3>& points, Vec3 from, int targetIndex,
                             float distance) {
  if (points.empty())
    return from;
  Vec3 at = from;
  for (int i = targetIndex; i >= 0 && i < static_cast<int>(points.size()); ++i) {
    const float gap = Vec3::distance(at, points[i]);
    // Asked for 30 with 10 left to the next point, 20 remain; on a following gap of 40 the result
    // lies halfway along.
    if (gap >= distance)
      return at + (points[i] - at) * (distance / gap);
    distance -= gap;
    at = points[i];
  }
  return points.back();
}

void RailHeading::Face(engine::Transform& follow, const std::vector<Vec3>& points,
                       int targetIndex) {
  const Vec3 from = follow.position();
  const Vec3 ahead = PointAhead(points, from, targetIndex, kLookAhead);
  const float dx = ahead.x - from.x;
  const float dz = ahead.z - from.z;
  // Under 0.01 units apart on the ground plane, the direction is too weak to turn by.
  if (dx * dx + dz * dz < 0.0001f)
    return;
  follow.setRotation(engine::Quat::euler(0.0f, std::atan2(dx, dz) * engine::kRad2Deg, 0.0f));
}
