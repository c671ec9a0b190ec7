/*
 * Turns the engine's plain collider geometry into Bullet shapes, one builder for each kind that
 * needs more than a constructor call. Mesh and heightfield shapes read the arrays of the
 * ColliderShape in place, so that object must stay put for as long as the result is used.
 */
#include "engine/physics/BulletShapes.h"

#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btHeightfieldTerrainShape.h>

#include <algorithm>

namespace engine {

namespace {

static_assert(sizeof(Vec3) == 3 * sizeof(btScalar), "mesh vertices are handed to Bullet as is");

// Bullet keeps a box's margin inside its extents; a thin box gets a thinner margin.
std::unique_ptr<btCollisionShape> buildBox(Vec3 half) {
  auto box = std::make_unique<btBoxShape>(btVector3(half.x, half.y, half.z));
  float thinnest = std::min({half.x, half.y, half.z});
  // A half extent of 0.01 caps the margin at 0.005; a flat box still gets a cap of 0.0001 rather
  // than zero.
  box->setMargin(std::min(box->getMargin(), std::max(thinnest * 0.5f, 0.0001f)));
  return box;
}

std::unique_ptr<btCollisionShape> buildCapsule(const ColliderShape& s) {
  // Bullet measures a capsule between the centres of its caps: height 2 with radius 0.5 leaves a
  // cylinder of 1. At zero it is a sphere.
  float cylinder = std::max(0.0f, s.height - 2.0f * s.radius);
  switch (s.axis) {
    case 0:
      return std::make_unique<btCapsuleShapeX>(s.radius, cylinder);
    case 2:
      return std::make_unique<btCapsuleShapeZ>(s.radius, cylinder);
    default:
      return std::make_unique<btCapsuleShape>(s.radius, cylinder);
  }
}

std::unique_ptr<btCollisionShape> buildMesh(const ColliderShape& s,
                                            std::unique_ptr<btTriangleIndexVertexArray>& mesh) {
  int triangles = static_cast<int>(s.indices.size() / 3);
  if (triangles == 0 || s.vertices.empty())
    return nullptr;
  mesh = std::make_unique<btTriangleIndexVertexArray>(
      triangles, const_cast<int*>(s.indices.data()), static_cast<int>(3 * sizeof(int)),
      static_cast<int>(s.vertices.size()),
      const_cast<btScalar*>(reinterpret_cast<const btScalar*>(s.vertices.data())),
      static_cast<int>(sizeof(Vec3)));
  return std::make_unique<btBvhTriangleMeshShape>(mesh.get(), true);
}

// A grid of heights needs no tree of triangles, so even a large terrain is ready at once.
std::unique_ptr<btCollisionShape> buildHeightfield(const ColliderShape& s) {
  // Bullet reads columns x columns floats through the bare pointer, so a count that differs would
  // take it past the array.
  if (s.columns < 2 || s.heights.size() != static_cast<std::size_t>(s.columns) * s.columns)
    return nullptr;
  auto field = std::make_unique<btHeightfieldTerrainShape>(
      s.columns, s.columns, s.heights.data(), 1.0f, s.minHeight, s.maxHeight, 1, PHY_FLOAT, false);
  // Bullet's grid points lie one unit apart: 3 columns at spacing 2 span 4 units.
  field->setLocalScaling(btVector3(s.spacingX, 1.0f, s.spacingZ));
  return field;
}

}  // namespace

std::unique_ptr<btCollisionShape> BulletShapes::build(
    const ColliderShape& shape, std::unique_ptr<btTriangleIndexVertexArray>& mesh) {
  // The caller must have destroyed any shape built on the old index array before this frees it.
  mesh.reset();
  switch (shape.kind) {
    case ColliderShape::Kind::Box:
      return buildBox(shape.halfExtents);
    case ColliderShape::Kind::Sphere:
      return std::make_unique<btSphereShape>(shape.radius);
    case ColliderShape::Kind::Capsule:
      return buildCapsule(shape);
    case ColliderShape::Kind::Mesh:
      return buildMesh(shape, mesh);
    case ColliderShape::Kind::Heightfield:
      return buildHeightfield(shape);
  }
  return nullptr;
}

}  // namespace engine
