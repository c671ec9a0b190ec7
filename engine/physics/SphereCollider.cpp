/*
 * Gives the physics world a sphere sized by the object's scale, and reports a new radius through
 * shapeChanged.
 */
#include "engine/physics/SphereCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/Fields.h"

namespace engine {

void SphereCollider::setRadius(float radius) {
  radius_ = radius;
  shapeChanged();
}

void SphereCollider::serialize(Fields& fields) {
  Collider::serialize(fields);
  fields.field("radius", radius_);
}

ColliderShape SphereCollider::shape(Vec3 scale) const {
  ColliderShape s;
  s.kind = ColliderShape::Kind::Sphere;
  // Signs are dropped, so mirroring keeps the size: radius 0.5 at scale (1, -3, 2) gives 1.5.
  float largest = std::max({std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)});
  s.radius = std::fabs(radius_) * largest;
  return s;
}

}  // namespace engine
