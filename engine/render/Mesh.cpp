/*
 * Derives normals and a bounding sphere from a mesh's arrays; the sphere is cached against the
 * version, so edits need markChanged() before bounds() sees them.
 */
#include "engine/render/Mesh.h"

#include <algorithm>

namespace engine {

void Mesh::recalculateNormals() {
  normals.assign(positions.size(), Vec3{});
  for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
    Vec3 a = positions[indices[i]];
    Vec3 b = positions[indices[i + 1]];
    Vec3 c = positions[indices[i + 2]];
    // Left-handed, clockwise winding: (b - a) x (c - a) points outwards.
    Vec3 n = Vec3::cross(b - a, c - a);
    // The cross product is not normalised first: its length is twice the triangle's area, so
    // larger triangles pull the shared normal more.
    for (int k = 0; k < 3; ++k)
      normals[indices[i + k]] += n;
  }
  for (Vec3& n : normals)
    n = n.normalized();
  markChanged();
}

const Mesh::Sphere& Mesh::bounds() const {
  if (boundsVersion_ == version_)
    return bounds_;
  Vec3 low{1e30f, 1e30f, 1e30f}, high{-1e30f, -1e30f, -1e30f};
  for (Vec3 p : positions) {
    low = {std::min(low.x, p.x), std::min(low.y, p.y), std::min(low.z, p.z)};
    high = {std::max(high.x, p.x), std::max(high.y, p.y), std::max(high.z, p.z)};
  }
  bounds_ = {};
  if (!positions.empty()) {
    // The centre is the middle of the bounding box, and the radius reaches the farthest position
    // from it. Without positions the radius stays 0.
    bounds_.center = (low + high) * 0.5f;
    for (Vec3 p : positions)
      bounds_.radius = std::max(bounds_.radius, Vec3::distance(p, bounds_.center));
  }
  boundsVersion_ = version_;
  return bounds_;
}

}  // namespace engine
