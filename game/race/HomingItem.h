#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/foundation/OwnedAction.h"

// A pick-up that, once given a Track, flies to it at 30 units per second of game
// time and credits the run on arrival, once.
class HomingItem : public engine::Component {
 public:
  static constexpr float kSpeed = 30.0f;
  static constexpr float kArrivalDistance = 0.5f;

  engine::Ref<engine::Transform> Track;
  // Belongs to the race panel that drew the stone in: a stone arriving after the
  // panel has gone credits no one.
  OwnedAction<> AddCurrencyAction;

 protected:
  void fixedUpdate() override;
};
