#include "engine/render/WorldBounds.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"

namespace engine {

const WorldBounds::Sphere& WorldBounds::of(const Transform& transform, const Mesh::Sphere& local) {
  if (watched() != &transform) {
    watch(transform);
    stale_ = true;
  }
  if (stale_ || !(local.center == local_.center) || local.radius != local_.radius) {
    // Reading the matrix and the scale computes the pose, so its next move is told.
    const Mat4& toWorld = transform.localToWorldMatrix();
    Vec3 scale = transform.lossyScale();
    world_.grow = std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)});
    world_.center = toWorld.transformPoint(local.center);
    world_.radius = local.radius * world_.grow;
    local_ = local;
    stale_ = false;
  }
  return world_;
}

}  // namespace engine
