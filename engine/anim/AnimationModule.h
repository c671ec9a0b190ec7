#pragma once

#include "engine/core/Module.h"

namespace engine {

// Registers the animation components. Animators advance themselves after the
// frame's updates, so the module has no per-frame work and needs no device.
class AnimationModule : public Module {
 public:
  const char* name() const override { return "animation"; }
  void registerComponents(ComponentRegistry& registry) override;
};

}  // namespace engine
