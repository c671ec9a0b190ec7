/*
 * Capsule geometry for the physics world, with the object's scale folded into radius and height.
 */
#include "engine/physics/CapsuleCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/Fields.h"

namespace engine {

void CapsuleCollider::setRadius(float radius) {
  radius_ = radius;
  shapeChanged();
}

void CapsuleCollider::setHeight(float height) {
  height_ = height;
  shapeChanged();
}

void CapsuleCollider::setDirection(int direction) {
  direction_ = direction;
  shapeChanged();
}

void CapsuleCollider::serialize(Fields& fields) {
  Collider::serialize(fields);
  fields.field("radius", radius_);
  fields.field("height", height_);
  fields.field("direction", direction_);
}

ColliderShape CapsuleCollider::shape(Vec3 scale) const {
  // Any stored direction is accepted; clamping it here keeps the index into the scales within
  // bounds.
  int axis = std::clamp(direction_, 0, 2);
  float s[3] = {std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)};
  // The radius grows with the larger of the two axes across the capsule.
  float across = std::max(s[(axis + 1) % 3], s[(axis + 2) % 3]);
  ColliderShape out;
  out.kind = ColliderShape::Kind::Capsule;
  out.axis = axis;
  out.radius = std::fabs(radius_) * across;
  // Radius 0.5, height 2 along y at scale (3, 1, 2): the radius becomes 1.5 and the height 3, the
  // diameter, which makes a sphere.
  out.height = std::max(std::fabs(height_) * s[axis], 2.0f * out.radius);
  return out;
}

}  // namespace engine
