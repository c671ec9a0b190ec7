#pragma once

#include "engine/core/Module.h"
#include "engine/window/InputReplay.h"

namespace engine {

// Plays an InputReplay into the running engine: each frame's events are queued
// at the end of the frame before, so the frame named in the file sees them.
class InputReplayModule : public Module {
 public:
  explicit InputReplayModule(InputReplay replay);
  const char* name() const override { return "input-replay"; }
  void endFrame() override;

 private:
  InputReplay replay_;
};

}  // namespace engine
