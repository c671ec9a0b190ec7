/*
 * Moves each enabled virtual camera toward its goal pose, then copies the pose of the one with the
 * highest priority onto the main camera. Enabling and disabling keep the live list that both the
 * stepping and the choice walk through.
 */
#include "engine/render/VirtualCamera.h"

#include <cmath>

#include "engine/assets/Fields.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/LiveList.h"

namespace engine {

namespace {

// Exponential approach: with a time constant of 0.2 and 0.2 seconds the factor is 1 - e^-1, so 0
// heading for 10 reaches about 6.3. For a resting target two half steps end where one whole step
// does, whatever the frame rate.
float damp(float current, float target, float timeConstant, float seconds) {
  if (timeConstant <= 0.0f)
    return target;
  return current + (target - current) * (1.0f - std::exp(-seconds / timeConstant));
}

// An offset from a target in the given space: world axes, the target's heading, or its own axes.
Vec3 offsetFrom(const Transform& target, FollowSpace space, Vec3 offset) {
  switch (space) {
    case FollowSpace::World:
      return offset;
    case FollowSpace::TargetYaw:
      return Quat::euler(0.0f, target.eulerAngles().y, 0.0f) * offset;
    case FollowSpace::TargetLocal:
      return target.rotation() * offset;
  }
  return offset;
}

}  // namespace

Vec3 VirtualCamera::desiredPosition() const {
  if (!follow)
    return transform().position();
  return follow->position() + offsetFrom(*follow, followSpace, followOffset);
}

void VirtualCamera::step(float seconds) {
  Vec3 goal = desiredPosition();
  Vec3 now = transform().position();
  if (snapNext_) {
    now = goal;
  } else {
    now = {damp(now.x, goal.x, damping.x, seconds), damp(now.y, goal.y, damping.y, seconds),
           damp(now.z, goal.z, damping.z, seconds)};
  }
  transform().setPosition(now);
  if (lookAt) {
    // Measured from the position just set, so the view is aimed from where the camera now stands.
    Vec3 to = lookAt->position() + offsetFrom(*lookAt, followSpace, lookAtOffset) - now;
    // A target almost on top of the camera gives no usable direction, and the old rotation stays.
    if (to.sqrLength() > 1e-8f) {
      Quat goalRotation = Quat::lookRotation(to.normalized());
      float t =
          snapNext_ || lookAtDamping <= 0.0f ? 1.0f : 1.0f - std::exp(-seconds / lookAtDamping);
      transform().setRotation(Quat::slerp(transform().rotation(), goalRotation, t));
    }
  }
  // Cleared only here, because both the position and the rotation above read it.
  snapNext_ = false;
}

VirtualCamera* VirtualCamera::live() {
  VirtualCamera* best = nullptr;
  for (VirtualCamera* v : LiveList<VirtualCamera>::items()) {
    // With >= the later item in the list wins among equal priorities.
    if (!best || v->priority >= best->priority)
      best = v;
  }
  return best;
}

void VirtualCamera::driveMainCamera(float seconds) {
  // Cameras that are not live are stepped too, so one that takes over is already following its
  // target.
  for (VirtualCamera* v : LiveList<VirtualCamera>::items())
    v->step(seconds);
  VirtualCamera* chosen = live();
  Camera* camera = Camera::main();
  if (!chosen || !camera)
    return;
  camera->transform().setPositionAndRotation(chosen->transform().position(),
                                             chosen->transform().rotation());
}

void VirtualCamera::serialize(Fields& fields) {
  fields.field("priority", priority);
  fields.field("follow", follow);
  fields.field("lookAt", lookAt);
  fields.field("followOffset", followOffset);
  fields.field("followSpace", followSpace);
  fields.field("damping", damping);
  fields.field("lookAtDamping", lookAtDamping);
  fields.field("lookAtOffset", lookAtOffset);
}

void VirtualCamera::onEnable() {
  snapNext_ = true;
  LiveList<VirtualCamera>::add(this);
}

void VirtualCamera::onDisable() {
  LiveList<VirtualCamera>::remove(this);
}

}  // namespace engine
