#pragma once

#include "engine/core/Component.h"
#include "engine/math/Quat.h"
#include "engine/math/Vec3.h"

namespace engine {

// Makes the colliders on its object and below it one moving body. The physics
// world only detects contacts and answers queries; it never integrates motion, so
// the game moves a body itself and velocity and the flags are kept as data.
// A move takes effect at once: the next query and the next physics step see it.
class Rigidbody : public Component {
  ENGINE_COMPONENT(Rigidbody)
 public:
  void movePosition(Vec3 worldPosition);
  void moveRotation(Quat worldRotation);
  Vec3 position() const;
  void setPosition(Vec3 worldPosition) { movePosition(worldPosition); }
  Quat rotation() const;
  void setRotation(Quat worldRotation) { moveRotation(worldRotation); }

  Vec3 velocity() const { return velocity_; }
  void setVelocity(Vec3 velocity) { velocity_ = velocity; }
  Vec3 angularVelocity() const { return angularVelocity_; }
  void setAngularVelocity(Vec3 velocity) { angularVelocity_ = velocity; }
  bool isKinematic() const { return isKinematic_; }
  void setKinematic(bool kinematic) { isKinematic_ = kinematic; }
  bool useGravity() const { return useGravity_; }
  void setUseGravity(bool gravity) { useGravity_ = gravity; }

  void serialize(Fields& fields) override;

 protected:
  void onEnable() override;
  void onDisable() override;

 private:
  Vec3 velocity_;
  Vec3 angularVelocity_;
  bool isKinematic_ = false;
  bool useGravity_ = true;
};

}  // namespace engine
