#include "engine/render/Mesh.h"

namespace engine {

void Mesh::recalculateNormals() {
  normals.assign(positions.size(), Vec3{});
  for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
    Vec3 a = positions[indices[i]];
    Vec3 b = positions[indices[i + 1]];
    Vec3 c = positions[indices[i + 2]];
    // Left-handed, clockwise winding: (b - a) x (c - a) points outwards.
    Vec3 n = Vec3::cross(b - a, c - a);
    for (int k = 0; k < 3; ++k)
      normals[indices[i + k]] += n;
  }
  for (Vec3& n : normals)
    n = n.normalized();
  markChanged();
}

}  // namespace engine
