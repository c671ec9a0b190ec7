/*
 * Keeps no pose of its own: reads and moves go straight through to the object's transform.
 * Enabling or disabling the body tells the current physics world, if there is one, that the set of
 * bodies changed.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/assets/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

void Rigidbody::movePosition(Vec3 worldPosition) {
  transform().setPosition(worldPosition);
}

void Rigidbody::moveRotation(Quat worldRotation) {
  transform().setRotation(worldRotation);
}

Vec3 Rigidbody::position() const {
  return transform().position();
}

Quat Rigidbody::rotation() const {
  return transform().rotation();
}

void Rigidbody::serialize(Fields& fields) {
  fields.field("velocity", velocity_);
  fields.field("angularVelocity", angularVelocity_);
  fields.field("isKinematic", isKinematic_);
  fields.field("useGravity", useGravity_);
}

// Colliders below decide at these moments whether they are static or part of a body.
void Rigidbody::onEnable() {
  // Without a running engine there is no world to tell, so the null case passes quietly.
  if (PhysicsWorld* world = PhysicsWorld::current())
    world->bodiesChanged();
}

void Rigidbody::onDisable() {
  if (PhysicsWorld* world = PhysicsWorld::current())
    world->bodiesChanged();
}

}  // namespace engine
