/*
 * Ties a collider component to the current physics world: enabling adds it, disabling or
 * destroying removes it, and changed geometry asks for a rebuild. While added, body_ is set, and
 * the world clears it on removal.
 */
#include "engine/physics/Collider.h"

#include "engine/assets/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

Collider::~Collider() {
  if (body_ && PhysicsWorld::current())
    PhysicsWorld::current()->remove(*this);
}

void Collider::setCenter(Vec3 center) {
  center_ = center;
  shapeChanged();
}

void Collider::setTrigger(bool trigger) {
  if (isTrigger_ == trigger)
    return;
  isTrigger_ = trigger;
  shapeChanged();
}

// The search starts at the collider's own object and passes over disabled bodies, so an enabled
// one further up can still own it.
Rigidbody* Collider::attachedRigidbody() const {
  for (const Transform* t = &transform(); t; t = t->parent()) {
    Rigidbody* body = t->gameObject().getComponent<Rigidbody>();
    if (body && body->enabled())
      return body;
  }
  return nullptr;
}

void Collider::serialize(Fields& fields) {
  fields.field("center", center_);
  fields.field("isTrigger", isTrigger_);
}

void Collider::onEnable() {
  if (PhysicsWorld* world = PhysicsWorld::current())
    world->add(*this);
}

void Collider::onDisable() {
  if (body_ && PhysicsWorld::current())
    PhysicsWorld::current()->remove(*this);
}

void Collider::onDestroy() {
  onDisable();
}

// Before the collider is added there is nothing to rebuild, as adding reads the current values.
void Collider::shapeChanged() {
  if (body_ && PhysicsWorld::current())
    PhysicsWorld::current()->refresh(*this);
}

}  // namespace engine
