#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// A sphere around the collider's center. A non-uniform scale takes its largest axis.
class SphereCollider : public Collider {
  ENGINE_COMPONENT(SphereCollider)
 public:
  float radius() const { return radius_; }
  void setRadius(float radius);

  void serialize(Fields& fields) override;
  ColliderShape shape(Vec3 scale) const override;

 private:
  float radius_ = 0.5f;
};

}  // namespace engine
