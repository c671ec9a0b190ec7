#pragma once

#include <limits>
#include <vector>

#include "engine/math/Vec3.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

class Collider;

// Queries of the running engine's physics world. Without one, nothing is hit.
// Rays do not hit a collider from inside it. Triggers are hit unless asked not to.
class Physics {
 public:
  static constexpr float kInfinity = std::numeric_limits<float>::infinity();

  static bool raycast(Vec3 origin, Vec3 direction, float maxDistance = kInfinity,
                      int layerMask = LayerMask::kDefaultRaycastLayers, bool hitTriggers = true);
  static bool raycast(Vec3 origin, Vec3 direction, RaycastHit& hit, float maxDistance = kInfinity,
                      int layerMask = LayerMask::kDefaultRaycastLayers, bool hitTriggers = true);
  // Colliders of the mask that touch or lie inside the sphere.
  static std::vector<Collider*> overlapSphere(Vec3 center, float radius,
                                              int layerMask = LayerMask::kEverything,
                                              bool hitTriggers = true);
  // The same into `found` (emptied first), which keeps its room: a query made every
  // frame allocates nothing once warm.
  static void overlapSphere(Vec3 center, float radius, std::vector<Collider*>& found,
                            int layerMask = LayerMask::kEverything, bool hitTriggers = true);
};

}  // namespace engine
