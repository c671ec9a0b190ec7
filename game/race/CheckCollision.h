#pragma once

#include "engine/core/Component.h"

// The contact trigger on the player's sword (tag "Player") and on every rival:
// speed pick-ups dash whoever touches them first; "EndPos" ends the player's race.
class CheckCollision : public engine::Component {
  ENGINE_COMPONENT(CheckCollision)
 public:
  void onTriggerEnter(engine::Collider& other) override;
};
