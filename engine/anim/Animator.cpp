/*
 * Plays a controller's states on one transform: a late update adds the elapsed time, takes at most
 * one transition and writes the resulting pose. Parameters set from outside decide which
 * transitions hold, while play jumps to a state directly; both ways start a blend from the pose
 * written last. Poses are offsets from a rest pose, captured when the target is first found.
 * Without a controller the update does nothing.
 */
#include "engine/anim/Animator.h"

#include "engine/assets/Fields.h"
#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

namespace {

Vec3 lerp(Vec3 a, Vec3 b, float t) {
  return a + (b - a) * t;
}

}  // namespace

void Animator::setController(std::string_view path) {
  controllerPath_ = std::string(path);
  controller_ = AnimatorController::load(path);
  // The new controller may name another target, so the target and its rest pose are looked up
  // again.
  target_.reset();
  reset();
}

void Animator::setBool(std::string_view name, bool value) {
  int index = parameterIndex(name);
  if (index < 0) {
    Log::warning("Animator on \"", gameObject().name(), "\" has no parameter \"", name, "\"");
    return;
  }
  parameters_[static_cast<std::size_t>(index)] = value;
}

bool Animator::getBool(std::string_view name) const {
  int index = parameterIndex(name);
  if (index < 0) {
    Log::warning("Animator on \"", gameObject().name(), "\" has no parameter \"", name, "\"");
    return false;
  }
  return parameters_[static_cast<std::size_t>(index)];
}

// Unlike a transition, this restarts the state even when it is already the current one. Without a
// controller the index is -1, so the call ends in the warning.
void Animator::play(std::string_view stateName, int layer, float normalizedTime) {
  int index = controller_ ? controller_->stateIndex(stateName) : -1;
  if (index < 0 || layer != 0) {
    Log::warning("Animator on \"", gameObject().name(), "\" cannot play \"", stateName,
                 "\" on layer ", layer);
    return;
  }
  enter(index, normalizedTime, controller_->blendTime());
}

AnimatorStateInfo Animator::currentStateInfo(int /*layer*/) const {
  if (!controller_)
    return {};
  const auto& state = controller_->states()[static_cast<std::size_t>(state_)];
  return {state.name, normalizedTime(), state.length, state.loop};
}

void Animator::serialize(Fields& fields) {
  fields.field("controller", controllerPath_);
  fields.field("updateMode", updateMode_);
}

void Animator::awake() {
  // A controller already set through setController is kept.
  if (!controller_ && !controllerPath_.empty())
    controller_ = AnimatorController::load(controllerPath_);
  reset();
}

// Enabling starts over in the default state, and parameters set earlier fall back to the
// controller's values.
void Animator::onEnable() {
  reset();
}

void Animator::lateUpdate() {
  float seconds = updateMode_ == AnimatorUpdateMode::UnscaledTime ? Time::unscaledDeltaTime()
                                                                  : Time::deltaTime();
  advance(seconds);
}

void Animator::reset() {
  if (!controller_)
    return;
  // Filled in the controller's own order, so an index from parameterIndex fits both lists.
  parameters_.clear();
  for (const auto& [name, value] : controller_->parameters())
    parameters_.push_back(value);
  state_ = controller_->defaultState();
  stateSeconds_ = 0.0f;
  blendSeconds_ = 0.0f;
  blendLength_ = 0.0f;
}

void Animator::advance(float seconds) {
  if (!controller_)
    return;
  // Time moves first so exit times are tested against the new time, and the pose comes last so a
  // state just entered shows in the same frame.
  stateSeconds_ += seconds;
  blendSeconds_ += seconds;
  takeTransitions();
  applyPose();
}

bool Animator::conditionsHold(const AnimatorController::Transition& transition) const {
  // A negative exit time means none. With 0.75 and a state of 2 s, the transition is held back
  // until 1.5 s.
  if (transition.exitTime >= 0.0f && normalizedTime() < transition.exitTime)
    return false;
  for (const auto& [name, wanted] : transition.conditions) {
    int index = parameterIndex(name);
    if (index < 0 || parameters_[static_cast<std::size_t>(index)] != wanted)
      return false;
  }
  return true;
}

// Transitions from any state come first; one from the current state to itself is
// never taken, so a held condition does not restart the state every frame.
void Animator::takeTransitions() {
  using Transition = AnimatorController::Transition;
  // The first match in list order wins, and the return limits a frame to one transition.
  for (bool fromAny : {true, false}) {
    for (const Transition& t : controller_->transitions()) {
      bool matchesSource = fromAny ? t.from == Transition::kAnyState : t.from == state_;
      if (!matchesSource || t.to == state_ || !conditionsHold(t))
        continue;
      enter(t.to, 0.0f, t.blend < 0.0f ? controller_->blendTime() : t.blend);
      return;
    }
  }
}

void Animator::enter(int state, float normalizedTime, float blend) {
  // The last pose may itself be half blended; starting from it avoids a jump when a blend is
  // interrupted.
  blendFrom_ = applied_;
  blendSeconds_ = 0.0f;
  blendLength_ = blend;
  state_ = state;
  stateSeconds_ = normalizedTime * controller_->states()[static_cast<std::size_t>(state)].length;
}

// Not wrapped: 3 s into a 2 s state gives 1.5. Callers make sure there is a controller.
float Animator::normalizedTime() const {
  return stateSeconds_ / controller_->states()[static_cast<std::size_t>(state_)].length;
}

Animator::Pose Animator::statePose() const {
  const auto& state = controller_->states()[static_cast<std::size_t>(state_)];
  AnimatorController::Key key = AnimatorController::sample(state, normalizedTime());
  return {key.position, Quat::euler(key.rotation), key.scale};
}

void Animator::applyPose() {
  Transform* target = poseTarget();
  if (!target)
    return;
  Pose pose = statePose();
  // At 0.1 s of a 0.4 s blend, f is 0.25. A blend length of 0 fails the test, so it never divides
  // by zero.
  if (blendSeconds_ < blendLength_) {
    float f = blendSeconds_ / blendLength_;
    pose = {lerp(blendFrom_.position, pose.position, f),
            Quat::slerp(blendFrom_.rotation, pose.rotation, f),
            lerp(blendFrom_.scale, pose.scale, f)};
  }
  // Kept without the rest pose, the same form blendFrom_ needs.
  applied_ = pose;
  target->setLocalPosition(rest_.position + pose.position);
  target->setLocalRotation(rest_.rotation * pose.rotation);
  target->setLocalScale(Vec3::scale(rest_.scale, pose.scale));
}

// "." poses the animator's own object; otherwise a descendant by path.
Transform* Animator::poseTarget() {
  if (target_)
    return target_.get();
  const std::string& path = controller_->target();
  if (path.empty())
    return nullptr;
  Transform* found = path == "." ? &transform() : transform().find(path);
  if (!found)
    return nullptr;
  target_ = Ref<Transform>(found);
  // Taken before the first pose is written to this target, so offsets do not pile up from frame to
  // frame.
  rest_ = {found->localPosition(), found->localRotation(), found->localScale()};
  return found;
}

int Animator::parameterIndex(std::string_view name) const {
  if (!controller_)
    return -1;
  const auto& params = controller_->parameters();
  for (std::size_t i = 0; i < params.size(); ++i) {
    if (params[i].first == name)
      return static_cast<int>(i);
  }
  return -1;
}

}  // namespace engine
