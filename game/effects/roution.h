#pragma once

#include "engine/core/Component.h"

// Turns its object slowly about its own up axis: 10 degrees per second of
// scaled time.
class roution : public engine::Component {
  ENGINE_COMPONENT(roution)
 public:
  static constexpr float kDegreesPerSecond = 10.0f;

 protected:
  void update() override;
};
