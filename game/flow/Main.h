#pragma once

#include "engine/core/Component.h"

// The entry component of the lobby scene "Scenes/Main". It fixes the time scale
// and frame rate, does the once-per-process start-up (sign-in service, sign-in
// and tips panels) and plays the lobby music while its scene is loaded.
class Main : public engine::Component {
  ENGINE_COMPONENT(Main)

 protected:
  void awake() override;
  void start() override;
  void onDestroy() override;
};
