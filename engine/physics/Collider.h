#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vec3.h"
#include "engine/physics/ColliderShape.h"

namespace engine {

class Rigidbody;
struct PhysicsBody;

// Base of the collider components. A collider takes part in ray queries and
// trigger contacts while it is enabled and its object is active; its layer is its
// object's layer. Colliders without a Rigidbody on their object or above it are
// static: they never report contacts with each other, only with bodies.
class Collider : public Component {
 public:
  ~Collider() override;

  Vec3 center() const { return center_; }
  void setCenter(Vec3 center);
  bool isTrigger() const { return isTrigger_; }
  void setTrigger(bool trigger);
  // The body this collider moves with, or null for a static collider.
  Rigidbody* attachedRigidbody() const;
  bool inPhysicsWorld() const { return body_ != nullptr; }

  void serialize(Fields& fields) override;

  // The geometry around `center`, in the object's space multiplied by `scale`.
  virtual ColliderShape shape(Vec3 scale) const = 0;

 protected:
  void onEnable() override;
  void onDisable() override;
  void onDestroy() override;
  // Subclasses call this when their geometry changed after the collider was added.
  void shapeChanged();

 private:
  friend class PhysicsWorld;

  Vec3 center_;
  bool isTrigger_ = false;
  PhysicsBody* body_ = nullptr;  // owned by the PhysicsWorld while added
};

}  // namespace engine
