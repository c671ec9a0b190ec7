#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/anim/AnimatorStateInfo.h"
#include "engine/core/Component.h"
#include "engine/math/Quat.h"

namespace engine {

enum class AnimatorUpdateMode {
  Normal = 0,        // scaled frame time: stands still at time scale 0
  UnscaledTime = 1,  // real frame time: plays on while time stands still
};

// Plays an AnimatorController (named by resource path in the field "controller").
// After all per-frame updates it advances the current state, takes at most one
// transition whose conditions hold, and poses the controller's target child,
// blending from the previous pose over the transition's blend time.
// Enabling the object starts again from the default state with default parameters.
class Animator : public Component {
  ENGINE_COMPONENT(Animator)
 public:
  const std::string& controllerPath() const { return controllerPath_; }
  // Loads the controller now; throws when it is missing or damaged.
  void setController(std::string_view path);
  bool hasController() const { return controller_ != nullptr; }

  AnimatorUpdateMode updateMode() const { return updateMode_; }
  void setUpdateMode(AnimatorUpdateMode mode) { updateMode_ = mode; }

  // Unknown parameters are reported in the log and read as false.
  void setBool(std::string_view name, bool value);
  bool getBool(std::string_view name) const;

  // Switches to the state at once, from `normalizedTime` of it. Only layer 0 exists.
  void play(std::string_view stateName, int layer = 0, float normalizedTime = 0.0f);
  AnimatorStateInfo currentStateInfo(int layer = 0) const;

  void serialize(Fields& fields) override;

 protected:
  void awake() override;
  void onEnable() override;
  void lateUpdate() override;

 private:
  struct Pose {
    Vec3 position;
    Quat rotation;
    Vec3 scale{1, 1, 1};
  };

  void reset();
  void advance(float seconds);
  bool conditionsHold(const AnimatorController::Transition& transition) const;
  void takeTransitions();
  void enter(int state, float normalizedTime, float blend);
  float normalizedTime() const;
  Pose statePose() const;
  void applyPose();
  Transform* poseTarget();
  int parameterIndex(std::string_view name) const;

  std::string controllerPath_;
  AnimatorUpdateMode updateMode_ = AnimatorUpdateMode::Normal;
  std::shared_ptr<const AnimatorController> controller_;
  std::vector<bool> parameters_;  // in the controller's order
  int state_ = 0;
  float stateSeconds_ = 0.0f;
  Pose applied_;
  Pose blendFrom_;
  float blendSeconds_ = 0.0f;
  float blendLength_ = 0.0f;
  Ref<Transform> target_;
  Pose rest_;  // the target's local pose before the animator moved it
};

}  // namespace engine
