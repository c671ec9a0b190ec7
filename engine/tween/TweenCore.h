#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/MathUtil.h"
#include "engine/tween/Tween.h"

namespace engine {

struct Tween::Core {
  // A leaf animates one value; a sequence places other tweens and callbacks on a timeline.
  struct Item {
    float at = 0.0f;
    std::shared_ptr<Core> tween;
    std::function<void()> callback;
    bool fired = false;
  };

  bool isSequence = false;
  float duration = 0.0f;
  float delay = 0.0f;
  float elapsed = 0.0f;
  Ease ease = Ease::OutQuad;
  bool unscaled = false;
  bool killed = false;
  bool completed = false;
  bool started = false;
  bool nested = false;  // driven by its sequence, not by the manager
  bool linked = false;
  Liveness link;
  std::function<void()> onStart;
  std::function<void(float)> apply;  // eased progress 0..1
  std::function<void()> onComplete;
  std::vector<Item> items;
  float lastItemStart = 0.0f;

  bool linkBroken() const { return linked && !(link && *link); }

  // Moves the local clock to `time` (seconds since the end of the delay).
  void seek(float time) {
    if (!started) {
      started = true;
      if (onStart)
        onStart();
    }
    if (isSequence) {
      for (auto& item : items) {
        if (killed)
          return;
        if (item.callback) {
          if (!item.fired && time >= item.at) {
            item.fired = true;
            item.callback();
          }
        } else if (item.tween && !item.tween->killed && time >= item.at) {
          item.tween->seek(std::min(time - item.at, item.tween->totalDuration()));
        }
      }
    } else if (apply) {
      float t = duration <= 0.0f ? 1.0f : clamp01(time / duration);
      apply(applyEase(ease, t));
    }
  }

  float totalDuration() const { return delay + duration; }

  // Advances by dt; true once finished.
  bool advance(float dt) {
    if (killed)
      return true;
    if (linkBroken()) {
      killed = true;
      return true;
    }
    elapsed += dt;
    if (elapsed < delay)
      return false;
    float local = std::min(elapsed - delay, duration);
    seek(local);
    if (killed)
      return true;
    if (elapsed - delay >= duration) {
      finish();
      return true;
    }
    return false;
  }

  void finish() {
    if (completed)
      return;
    completed = true;
    killed = true;
    if (onComplete)
      onComplete();
  }
};

}  // namespace engine
