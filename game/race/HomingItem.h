#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

// A pick-up that, once given a Track, flies to it at 30 units per second of game
// time and credits the run on arrival, once.
class HomingItem : public engine::Component {
 public:
  static constexpr float kSpeed = 30.0f;
  static constexpr float kArrivalDistance = 0.5f;

  HomingItem();

  // The transform it flies to. A run lays out 1,750 items that wait for the magnet,
  // so an item stays off the per-step calls until HomeTo gives it one: assigning
  // Track alone leaves it lying still.
  engine::Ref<engine::Transform> Track;
  // Sets Track and puts the item on the per-step calls, which fly it there.
  void HomeTo(engine::Transform& track);
  // Belongs to the race panel that drew the stone in: a stone arriving after the
  // panel has gone credits no one.
  engine::Callback<> AddCurrencyAction;

 protected:
  void fixedUpdate() override;
};
