/*
 * Holds a triangle mesh and hands out a scaled copy with its invalid triangles removed.
 */
#include "engine/physics/MeshCollider.h"

#include "engine/assets/Fields.h"

namespace engine {

void MeshCollider::setMesh(std::vector<Vec3> vertices, std::vector<int> triangles) {
  vertices_ = std::move(vertices);
  triangles_ = std::move(triangles);
  shapeChanged();
}

void MeshCollider::serialize(Fields& fields) {
  Collider::serialize(fields);
  fields.field("vertices", vertices_);
  fields.field("triangles", triangles_);
}

ColliderShape MeshCollider::shape(Vec3 scale) const {
  ColliderShape s;
  s.kind = ColliderShape::Kind::Mesh;
  s.vertices.reserve(vertices_.size());
  // Every vertex is copied in order, even unused ones, so the triangles' vertex numbers still fit.
  for (Vec3 v : vertices_)
    s.vertices.push_back(Vec3::scale(v, scale));
  const int count = static_cast<int>(vertices_.size());
  auto valid = [count](int index) { return index >= 0 && index < count; };
  // An incomplete last triangle is ignored: 7 numbers make two triangles and leave one over.
  for (std::size_t i = 0; i + 2 < triangles_.size(); i += 3) {
    int a = triangles_[i], b = triangles_[i + 1], c = triangles_[i + 2];
    if (valid(a) && valid(b) && valid(c))
      s.indices.insert(s.indices.end(), {a, b, c});
  }
  return s;
}

}  // namespace engine
