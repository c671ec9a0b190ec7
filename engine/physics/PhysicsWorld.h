#pragma once

#include <memory>
#include <vector>

#include "engine/core/Module.h"
#include "engine/math/Vec3.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

class Collider;

// The collision world behind the colliders. Each physics step, after the
// components' fixedUpdate, it brings collider poses up to date with their
// transforms and reports trigger contacts: when two colliders start to overlap,
// at least one a trigger and at least one part of a Rigidbody, every enabled
// component of both objects (and of a body's object above a collider) gets
// onTriggerEnter with the other collider, once until the two separate again.
// Game code queries it through Physics.
class PhysicsWorld : public Module {
 public:
  PhysicsWorld();
  ~PhysicsWorld() override;
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  // The physics world of the running engine, or null.
  static PhysicsWorld* current();

  const char* name() const override { return "physics"; }
  void registerComponents(ComponentRegistry& registry) override;
  void physicsStep(float step) override;

  bool raycast(Vec3 origin, Vec3 direction, float maxDistance, int layerMask, bool hitTriggers,
               RaycastHit* hit);
  std::vector<Collider*> overlapSphere(Vec3 center, float radius, int layerMask, bool hitTriggers);
  void overlapSphere(Vec3 center, float radius, int layerMask, bool hitTriggers,
                     std::vector<Collider*>& found);
  std::size_t colliderCount() const;

  // Called by the collider and body components.
  void add(Collider& collider);
  void remove(Collider& collider);
  void refresh(Collider& collider);
  void bodiesChanged();

 private:
  struct Impl;
  void notifyContact(Collider& self, Collider& other);
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine
