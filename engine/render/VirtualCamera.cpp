#include "engine/render/VirtualCamera.h"

#include <cmath>

#include "engine/assets/Fields.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/LiveList.h"

namespace engine {

namespace {

float damp(float current, float target, float timeConstant, float seconds) {
  if (timeConstant <= 0.0f)
    return target;
  return current + (target - current) * (1.0f - std::exp(-seconds / timeConstant));
}

}  // namespace

Vec3 VirtualCamera::desiredPosition() const {
  if (!follow)
    return transform().position();
  Vec3 base = follow->position();
  switch (followSpace) {
    case FollowSpace::World:
      return base + followOffset;
    case FollowSpace::TargetYaw:
      return base + Quat::euler(0.0f, follow->eulerAngles().y, 0.0f) * followOffset;
    case FollowSpace::TargetLocal:
      return base + follow->rotation() * followOffset;
  }
  return base;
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
    Vec3 to = lookAt->position() + lookAtOffset - now;
    if (to.sqrLength() > 1e-8f) {
      Quat goalRotation = Quat::lookRotation(to.normalized());
      float t =
          snapNext_ || lookAtDamping <= 0.0f ? 1.0f : 1.0f - std::exp(-seconds / lookAtDamping);
      transform().setRotation(Quat::slerp(transform().rotation(), goalRotation, t));
    }
  }
  snapNext_ = false;
}

VirtualCamera* VirtualCamera::live() {
  VirtualCamera* best = nullptr;
  for (VirtualCamera* v : LiveList<VirtualCamera>::items()) {
    if (!best || v->priority >= best->priority)
      best = v;
  }
  return best;
}

void VirtualCamera::driveMainCamera(float seconds) {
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
