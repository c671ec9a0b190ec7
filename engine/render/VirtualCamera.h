#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vec3.h"

namespace engine {

class Camera;

enum class FollowSpace {
  World,        // offset in world axes
  TargetYaw,    // offset turned with the target's heading only (stays level)
  TargetLocal,  // offset in the target's own axes
};

// A camera position the rig can choose: it follows a target at an offset with
// damping and turns to look at another. Each frame the enabled one with the
// highest priority (the latest enabled among equals) drives the main camera.
class VirtualCamera : public Component {
  ENGINE_COMPONENT(VirtualCamera)
 public:
  int priority = 10;
  Ref<Transform> follow;
  Ref<Transform> lookAt;
  Vec3 followOffset{0, 3, -8};
  FollowSpace followSpace = FollowSpace::TargetYaw;
  // Seconds to close about 63% of the gap, per axis; 0 follows rigidly.
  Vec3 damping{0.2f, 0.2f, 0.2f};
  float lookAtDamping = 0.0f;
  Vec3 lookAtOffset;  // from `lookAt`, in the same space as the follow offset

  // Moves this camera's own object toward its goal after `seconds`.
  void step(float seconds);
  // The goal pose, without damping.
  Vec3 desiredPosition() const;

  static VirtualCamera* live();
  // Steps every enabled virtual camera and puts the main camera at the live one.
  static void driveMainCamera(float seconds);

  void serialize(Fields& fields) override;

 protected:
  void onEnable() override;
  void onDisable() override;

 private:
  bool snapNext_ = true;  // a newly enabled camera starts at its goal
};

}  // namespace engine
