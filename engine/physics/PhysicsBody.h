#pragma once

// Engine-private: the Bullet side of one collider. Only the physics backend
// includes this header.

#include <btBulletCollisionCommon.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/TransformWatch.h"
#include "engine/physics/ColliderShape.h"

namespace engine {

class Collider;
class Rigidbody;
class Transform;

struct PhysicsBody;

// Puts its body on the world's list of bodies to bring up to date when the
// collider's transform moves, so that a step reads only the bodies that moved.
class BodyWatch : public TransformWatch {
 public:
  BodyWatch(PhysicsBody& body, std::vector<PhysicsBody*>& stale) : body_(body), stale_(stale) {}

 protected:
  void moved() override;

 private:
  PhysicsBody& body_;
  std::vector<PhysicsBody*>& stale_;
};

struct PhysicsBody {
  explicit PhysicsBody(std::vector<PhysicsBody*>& stale) : watch(*this, stale) {}

  const Transform* transform = nullptr;  // the collider's
  bool queued = false;                   // on the world's stale list
  bool moved = false;                    // its transform moved since its pose was written
  bool needsRebuild = false;
  BodyWatch watch;
  Collider* collider = nullptr;
  Ref<Collider> ref;
  std::uint32_t id = 0;            // never reused, so a pair of ids names a contact safely
  std::size_t index = 0;           // place in the world's list
  Rigidbody* rigidbody = nullptr;  // identity only: null for a static collider
  bool trigger = false;
  ColliderShape shape;  // owns the mesh arrays `mesh` points into
  Vec3 builtScale;
  std::unique_ptr<btTriangleIndexVertexArray> mesh;
  std::unique_ptr<btCollisionShape> btShape;
  btCollisionObject object;
};

inline void BodyWatch::moved() {
  body_.moved = true;
  if (!body_.queued) {
    body_.queued = true;
    stale_.push_back(&body_);
  }
}

}  // namespace engine
