#pragma once

// Engine-private: the Bullet side of one collider. Only the physics backend
// includes this header.

#include <btBulletCollisionCommon.h>

#include <cstdint>
#include <memory>

#include "engine/core/Ref.h"
#include "engine/physics/ColliderShape.h"

namespace engine {

class Collider;
class Rigidbody;
class Transform;

struct PhysicsBody {
  // What every step reads of every body comes first.
  const Transform* transform = nullptr;  // the collider's
  unsigned long long syncedVersion = ~0ull;
  bool needsRebuild = false;
  Collider* collider = nullptr;
  Ref<Collider> ref;
  std::uint32_t id = 0;            // never reused, so a pair of ids names a contact safely
  std::size_t index = 0;           // place in the world's list
  Rigidbody* rigidbody = nullptr;  // identity only: null for a static collider
  bool trigger = false;
  ColliderShape shape;  // owns the mesh arrays `mesh` points into
  Vec3 builtScale;
  std::unique_ptr<btTriangleIndexVertexArray> mesh;
  std::unique_ptr<btCollisionShape> btShape;
  btCollisionObject object;
};

}  // namespace engine
