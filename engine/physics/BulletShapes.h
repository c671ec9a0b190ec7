#pragma once

// Engine-private: builds Bullet shapes from collider geometry.

#include <btBulletCollisionCommon.h>

#include <memory>

#include "engine/physics/ColliderShape.h"

namespace engine {

class BulletShapes {
 public:
  // Null when the geometry is empty. A mesh shape reads `shape`'s arrays through
  // `mesh`, so both must outlive it and `shape` must not move its arrays.
  static std::unique_ptr<btCollisionShape> build(const ColliderShape& shape,
                                                 std::unique_ptr<btTriangleIndexVertexArray>& mesh);
};

}  // namespace engine
