/*
 * Box geometry for the physics world: a new size asks for a rebuild.
 */
#include "engine/physics/BoxCollider.h"

#include <cmath>

#include "engine/assets/Fields.h"

namespace engine {

void BoxCollider::setSize(Vec3 size) {
  size_ = size;
  shapeChanged();
}

void BoxCollider::serialize(Fields& fields) {
  Collider::serialize(fields);
  fields.field("size", size_);
}

ColliderShape BoxCollider::shape(Vec3 scale) const {
  ColliderShape s;
  s.kind = ColliderShape::Kind::Box;
  // A mirrored object has a negative scale: size 2 at scale -3 gives half extent 3, not -3.
  s.halfExtents = {std::fabs(size_.x * scale.x) * 0.5f, std::fabs(size_.y * scale.y) * 0.5f,
                   std::fabs(size_.z * scale.z) * 0.5f};
  return s;
}

}  // namespace engine
