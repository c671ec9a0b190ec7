/*
 * Keeps a component's enabled and idle state in step with the world's hook lists and with its
 * onEnable and onDisable calls.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace engine {

// The flag is shared, so holders of a copy can still read it, as false, after the component is
// gone.
Component::Component() : alive_(std::make_shared<bool>(true)) {}

Component::~Component() {
  *alive_ = false;
}

void Component::serialize(Fields& /*fields*/) {}

bool Component::isActiveAndEnabled() const {
  return enabled_ && owner_ && owner_->activeInHierarchy() && !destroyRequested_;
}

void Component::setEnabled(bool enabled) {
  if (enabled_ == enabled)
    return;
  enabled_ = enabled;
  if (!owner_)
    return;
  World& world = owner_->world();
  world.refreshListing(*this);
  if (!owner_->activeInHierarchy() || !awoken_)
    return;
  if (enabled && !enableCalled_) {
    // Set before the hook runs, so that a setEnabled() made inside it sees the current state and
    // the two hooks stay paired.
    enableCalled_ = true;
    world.invoke(*this, &Component::onEnable, "onEnable");
  } else if (!enabled && enableCalled_) {
    enableCalled_ = false;
    world.invoke(*this, &Component::onDisable, "onDisable");
  }
}

void Component::setHooksIdle(std::uint8_t hooks, bool idle) {
  std::uint8_t was = idleHooks_;
  // Only the given bits change: with 2 idle, adding 4 gives 6, and rejoining 2 then leaves 4.
  idleHooks_ = idle ? static_cast<std::uint8_t>(idleHooks_ | hooks)
                    : static_cast<std::uint8_t>(idleHooks_ & ~hooks);
  // Not yet added: the world reads the idle hooks when it lists this one.
  if (owner_ && idleHooks_ != was)
    owner_->world().refreshListing(*this);
}

const Liveness& livenessOf(const Component* component) {
  return component->liveness();
}

}  // namespace engine
