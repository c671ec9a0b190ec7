#pragma once

#include <vector>

#include "engine/physics/Collider.h"

namespace engine {

// A triangle mesh in the object's space, for procedural scenery (rocks, arches).
// Triangles whose corners are not all valid vertex numbers are left out, so a
// damaged description cannot make the collision code read outside the mesh.
class MeshCollider : public Collider {
  ENGINE_COMPONENT(MeshCollider)
 public:
  const std::vector<Vec3>& vertices() const { return vertices_; }
  const std::vector<int>& triangles() const { return triangles_; }
  // Three vertex numbers per triangle.
  void setMesh(std::vector<Vec3> vertices, std::vector<int> triangles);

  void serialize(Fields& fields) override;
  ColliderShape shape(Vec3 scale) const override;

 private:
  std::vector<Vec3> vertices_;
  std::vector<int> triangles_;
};

}  // namespace engine
