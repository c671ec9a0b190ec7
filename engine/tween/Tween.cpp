/*
 * Builds tweens as shared cores and registers them with the bound Tweens, whose step advances
 * them. A leaf gets an apply function for its eased progress and, in the `to` style, an onStart
 * that reads the start value; a sequence gets items placed by start time. Handles are copies that
 * share one core, so a setting made through one shows in the others. Setters ignore an empty
 * handle, while the sequence calls throw on it.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <exception>
#include <stdexcept>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/math/MathUtil.h"
#include "engine/tween/TweenCore.h"
#include "engine/tween/Tweens.h"

namespace engine {

namespace {

std::shared_ptr<Tween::Core> makeLeaf(float duration) {
  auto core = std::make_shared<Tween::Core>();
  core->duration = std::max(0.0f, duration);
  // Registered before the caller sets onStart and apply, which works because those are first
  // called by a later step or kill.
  Tweens::current().add(core);
  return core;
}

// A tween's callback: skipped once its owner is gone, logged when it fails.
std::function<void()> guarded(const Owner& owner, std::function<void()> f) {
  return [callback = Callback<>(owner, std::move(f))] {
    try {
      callback();
    } catch (const std::exception& e) {
      // Caught here, a failing callback does not reach Tweens::step, which would kill the tween; a
      // sequence goes on with its next item.
      Log::error("tween callback failed: ", e.what());
    }
  };
}

}  // namespace

Tween Tween::floatTo(std::function<float()> getter, std::function<void(float)> setter,
                     float endValue, float duration) {
  auto core = makeLeaf(duration);
  auto from = std::make_shared<float>(0.0f);
  core->onStart = [getter, from] { *from = getter(); };
  // Both functions share `from`, which onStart fills before the first apply. From 10 to 20 with
  // the default OutQuad, half the duration gives progress 0.75 and sets 17.5.
  core->apply = [setter, from, endValue](float t) { setter(lerp(*from, endValue, t)); };
  return Tween(core);
}

Tween Tween::floatFromTo(float from, float to, float duration, std::function<void(float)> setter) {
  auto core = makeLeaf(duration);
  core->apply = [setter, from, to](float t) { setter(lerp(from, to, t)); };
  return Tween(core);
}

Tween Tween::vec3To(std::function<Vec3()> getter, std::function<void(Vec3)> setter, Vec3 endValue,
                    float duration) {
  auto core = makeLeaf(duration);
  auto from = std::make_shared<Vec3>();
  core->onStart = [getter, from] { *from = getter(); };
  core->apply = [setter, from, endValue](float t) { setter(Vec3::lerp(*from, endValue, t)); };
  return Tween(core);
}

Tween Tween::colorTo(std::function<Color()> getter, std::function<void(Color)> setter,
                     Color endValue, float duration) {
  auto core = makeLeaf(duration);
  auto from = std::make_shared<Color>();
  core->onStart = [getter, from] { *from = getter(); };
  core->apply = [setter, from, endValue](float t) { setter(Color::lerp(*from, endValue, t)); };
  return Tween(core);
}

Tween Tween::move(Transform& transform, Vec3 endWorldPosition, float duration) {
  Ref<Transform> target(transform);
  Tween t = vec3To([target] { return target->position(); },
                   [target](Vec3 p) {
                     // A sequence or a completing kill drives the tween through seek, which does
                     // not test the link, so the setter checks the target itself.
                     if (target)
                       target->setPosition(p);
                   },
                   endWorldPosition, duration);
  t.linkTo(transform.gameObject());
  return t;
}

Tween Tween::delayedCall(float delay, std::function<void()> callback) {
  Tween seq = sequence();
  seq.appendInterval(delay);
  seq.appendCallback(std::move(callback));
  return seq;
}

Tween Tween::sequence() {
  auto core = std::make_shared<Core>();
  core->isSequence = true;
  // Seeking applies the ease to leaves only, so setEase on a sequence does not change how its
  // items run.
  core->ease = Ease::Linear;
  Tweens::current().add(core);
  return Tween(core);
}

bool Tween::isActive() const {
  return core_ && !core_->killed;
}
bool Tween::isPlaying() const {
  // The first seek sets `started`, so a tween still in its delay is active but not playing.
  return isActive() && core_->started;
}

void Tween::kill(bool complete) {
  if (!core_ || core_->killed)
    return;
  if (complete) {
    // Time here counts from the end of the delay, so a remaining delay is skipped. In a sequence
    // this fires the callbacks that have not fired yet, before onComplete.
    core_->seek(core_->duration);
    core_->finish();
  }
  core_->killed = true;
}

Tween& Tween::onComplete(std::function<void()> callback) {
  return onComplete(Owner(), std::move(callback));
}

Tween& Tween::onComplete(const Owner& owner, std::function<void()> callback) {
  if (core_)
    core_->onComplete = guarded(owner, std::move(callback));
  return *this;
}

Tween& Tween::setEase(Ease ease) {
  if (core_)
    core_->ease = ease;
  return *this;
}

Tween& Tween::setUnscaled(bool unscaled) {
  if (core_)
    core_->unscaled = unscaled;
  return *this;
}

Tween& Tween::setDelay(float seconds) {
  if (core_)
    core_->delay = std::max(0.0f, seconds);
  return *this;
}

Tween& Tween::linkTo(GameObject& object) {
  if (core_) {
    core_->linked = true;
    core_->link = object.liveness();
  }
  return *this;
}

static void requireSequence(const std::shared_ptr<Tween::Core>& core) {
  if (!core || !core->isSequence)
    throw std::logic_error("not a tween sequence");
}

Tween& Tween::append(Tween tween) {
  requireSequence(core_);
  if (!tween.core_)
    return *this;
  // Makes the manager skip and drop this tween, so that time reaches it through the sequence
  // alone.
  tween.core_->nested = true;
  core_->lastItemStart = core_->duration;
  core_->items.push_back({core_->duration, tween.core_, nullptr, false});
  // The length is read once: a delay set on the tween after this call does not move the items
  // behind it.
  core_->duration += tween.core_->totalDuration();
  return *this;
}

Tween& Tween::join(Tween tween) {
  requireSequence(core_);
  if (!tween.core_)
    return *this;
  tween.core_->nested = true;
  // Starts with the last item, not at the end. After appends of 2 s and 3 s, a joined 4 s tween
  // starts at 2 and lengthens the sequence from 5 to 6.
  float at = core_->lastItemStart;
  core_->items.push_back({at, tween.core_, nullptr, false});
  core_->duration = std::max(core_->duration, at + tween.core_->totalDuration());
  return *this;
}

Tween& Tween::appendInterval(float seconds) {
  requireSequence(core_);
  // The interval counts as the last item, so a join after it starts where the interval starts.
  core_->lastItemStart = core_->duration;
  core_->duration += std::max(0.0f, seconds);
  return *this;
}

Tween& Tween::appendCallback(std::function<void()> callback) {
  return appendCallback(Owner(), std::move(callback));
}

Tween& Tween::appendCallback(const Owner& owner, std::function<void()> callback) {
  requireSequence(core_);
  core_->lastItemStart = core_->duration;
  core_->items.push_back({core_->duration, nullptr, guarded(owner, std::move(callback)), false});
  return *this;
}

float Tween::duration() const {
  return core_ ? core_->duration : 0.0f;
}

}  // namespace engine
