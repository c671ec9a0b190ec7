#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Vec3.h"

namespace engine {

class Collider;
class GameObject;

// The nearest collider a ray met.
struct RaycastHit {
  Vec3 point;             // world position of the hit
  Vec3 normal;            // unit surface normal, facing the ray's origin
  float distance = 0.0f;  // from the ray's origin to `point`
  Ref<Collider> collider;
  Ref<GameObject> gameObject;
};

}  // namespace engine
