#pragma once

#include "engine/core/Component.h"

// Turns the sword preview about its local X axis, one degree per rendered frame.
class WeaponUI : public engine::Component {
  ENGINE_COMPONENT(WeaponUI)
 public:
  float Angle() const { return _x; }

 protected:
  void start() override;
  void update() override;

 private:
  float _x = 0.0f;  // degrees
};
