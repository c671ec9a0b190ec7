#pragma once

#include <vector>

#include "engine/math/Vec3.h"

namespace engine {

// The geometry of a collider in its object's space, already multiplied by the
// object's scale; the physics backend turns it into its own shape.
struct ColliderShape {
  enum class Kind { Box, Sphere, Capsule, Mesh, Heightfield };
  Kind kind = Kind::Box;
  Vec3 halfExtents{0.5f, 0.5f, 0.5f};  // box
  float radius = 0.5f;                 // sphere, capsule
  float height = 2.0f;                 // capsule, end to end including the caps
  int axis = 1;                        // capsule: 0 x, 1 y, 2 z
  std::vector<Vec3> vertices;          // mesh
  std::vector<int> indices;            // mesh: three per triangle
  // Heightfield: `columns` x `columns` heights, row by row from the -z edge, on a grid
  // `spacing` apart, centred on the collider; heights lie in [minHeight, maxHeight].
  std::vector<float> heights;
  int columns = 0;
  float spacingX = 1.0f, spacingZ = 1.0f;
  float minHeight = 0.0f, maxHeight = 0.0f;
  // Added to the collider's centre (already scaled), for shapes not centred on their origin.
  Vec3 offset;
};

}  // namespace engine
