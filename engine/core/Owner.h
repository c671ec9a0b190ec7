#pragma once

#include "engine/core/Ref.h"

namespace engine {

// What a callback is bound to: it runs only while its owner exists, and is dropped
// once the owner is destroyed. A callback without an owner lives until it is ended
// through its connection. Converts from a component or an object, so that a call
// site names the owner as `*this`.
class Owner {
 public:
  Owner() = default;
  Owner(const Component& component) : alive_(livenessOf(&component)) {}
  Owner(const GameObject& object) : alive_(livenessOf(&object)) {}

  bool bound() const { return alive_ != nullptr; }
  // Main thread only: the owner's liveness changes there.
  bool alive() const { return !alive_ || *alive_; }
  const Liveness& liveness() const { return alive_; }

 private:
  Liveness alive_;
};

}  // namespace engine
