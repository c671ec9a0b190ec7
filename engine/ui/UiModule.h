#pragma once

#include "engine/core/Module.h"

namespace engine::ui {

// The UI toolkit in the engine: registers its components for templates and, at
// the start of each frame (after the input), lets the current event system
// deliver the pointer's events.
class UiModule : public Module {
 public:
  const char* name() const override { return "ui"; }
  void registerComponents(ComponentRegistry& registry) override;
  void beginFrame() override;
};

}  // namespace engine::ui
