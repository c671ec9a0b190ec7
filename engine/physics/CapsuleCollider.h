#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// A capsule around the collider's center along `direction` (0 x, 1 y, 2 z).
// `height` runs end to end, caps included; it is never shorter than the diameter.
class CapsuleCollider : public Collider {
  ENGINE_COMPONENT(CapsuleCollider)
 public:
  float radius() const { return radius_; }
  void setRadius(float radius);
  float height() const { return height_; }
  void setHeight(float height);
  int direction() const { return direction_; }
  void setDirection(int direction);

  void serialize(Fields& fields) override;
  ColliderShape shape(Vec3 scale) const override;

 private:
  float radius_ = 0.5f;
  float height_ = 2.0f;
  int direction_ = 1;
};

}  // namespace engine
