#pragma once

#include <vector>

#include "engine/math/Vec3.h"

namespace engine {

// The geometry of a collider in its object's space, already multiplied by the
// object's scale; the physics backend turns it into its own shape.
struct ColliderShape {
  enum class Kind { Box, Sphere, Capsule, Mesh };
  Kind kind = Kind::Box;
  Vec3 halfExtents{0.5f, 0.5f, 0.5f};  // box
  float radius = 0.5f;                 // sphere, capsule
  float height = 2.0f;                 // capsule, end to end including the caps
  int axis = 1;                        // capsule: 0 x, 1 y, 2 z
  std::vector<Vec3> vertices;          // mesh
  std::vector<int> indices;            // mesh: three per triangle
};

}  // namespace engine
