#pragma once

#include <functional>
#include <memory>

#include "engine/core/Owner.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vec3.h"
#include "engine/tween/Ease.h"

namespace engine {

class GameObject;
class Transform;

// A handle on a running tween or sequence. Tweens start playing at once and
// advance in scaled time by default (standing still while the time scale is 0).
// Its callbacks may be bound to an owner (see Callback): one whose owner is gone is
// skipped while the tween plays on. The handle itself ends them early (kill), as
// a tween is the one subscription that its callbacks belong to.
class Tween {
 public:
  struct Core;

  Tween() = default;

  // Start values of `to`-style tweens are read at the first update.
  static Tween floatTo(std::function<float()> getter, std::function<void(float)> setter,
                       float endValue, float duration);
  static Tween floatFromTo(float from, float to, float duration, std::function<void(float)> setter);
  static Tween vec3To(std::function<Vec3()> getter, std::function<void(Vec3)> setter, Vec3 endValue,
                      float duration);
  static Tween colorTo(std::function<Color()> getter, std::function<void(Color)> setter,
                       Color endValue, float duration);
  static Tween move(Transform& transform, Vec3 endWorldPosition, float duration);
  static Tween delayedCall(float delay, std::function<void()> callback);
  static Tween sequence();

  bool isActive() const;
  bool isPlaying() const;
  // Stops it; only with `complete` does it jump to its end and run its callbacks.
  void kill(bool complete = false);

  Tween& onComplete(std::function<void()> callback);
  Tween& onComplete(const Owner& owner, std::function<void()> callback);
  Tween& setEase(Ease ease);
  Tween& setUnscaled(bool unscaled = true);
  Tween& setDelay(float seconds);
  // Killed (without completing) once this object is destroyed.
  Tween& linkTo(GameObject& object);

  // Sequences: items run one after another (append) or with the last one (join).
  Tween& append(Tween tween);
  Tween& join(Tween tween);
  Tween& appendInterval(float seconds);
  Tween& appendCallback(std::function<void()> callback);
  Tween& appendCallback(const Owner& owner, std::function<void()> callback);

  float duration() const;
  const std::shared_ptr<Core>& core() const { return core_; }

 private:
  explicit Tween(std::shared_ptr<Core> core) : core_(std::move(core)) {}
  std::shared_ptr<Core> core_;
};

}  // namespace engine
