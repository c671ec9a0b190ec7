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

  // The transform it flies to. A run lays out 1,750 items that wait for the magnet,
  // so an item without one stays off the per-step calls until it is given one.
  class TrackRef {
   public:
    explicit TrackRef(HomingItem& item) : item_(item) {}
    TrackRef(const TrackRef&) = delete;
    TrackRef& operator=(const TrackRef&) = delete;
    TrackRef& operator=(engine::Ref<engine::Transform> track);

    engine::Transform* get() const { return track_.get(); }
    engine::Transform* operator->() const { return track_.operator->(); }
    engine::Transform& operator*() const { return *track_; }
    explicit operator bool() const { return static_cast<bool>(track_); }
    void reset();

   private:
    HomingItem& item_;
    engine::Ref<engine::Transform> track_;
  };

  HomingItem();

  TrackRef Track{*this};
  // Belongs to the race panel that drew the stone in: a stone arriving after the
  // panel has gone credits no one.
  engine::Callback<> AddCurrencyAction;

 protected:
  void fixedUpdate() override;
};
