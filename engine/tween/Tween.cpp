#include "engine/tween/Tween.h"

#include <algorithm>
#include <exception>
#include <stdexcept>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/math/MathUtil.h"
#include "engine/tween/Tweens.h"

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
      if (onStart) onStart();
    }
    if (isSequence) {
      for (auto& item : items) {
        if (killed) return;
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
    if (killed) return true;
    if (linkBroken()) {
      killed = true;
      return true;
    }
    elapsed += dt;
    if (elapsed < delay) return false;
    float local = std::min(elapsed - delay, duration);
    seek(local);
    if (killed) return true;
    if (elapsed - delay >= duration) {
      finish();
      return true;
    }
    return false;
  }

  void finish() {
    if (completed) return;
    completed = true;
    killed = true;
    if (onComplete) onComplete();
  }
};

namespace {

std::shared_ptr<Tween::Core> makeLeaf(float duration) {
  auto core = std::make_shared<Tween::Core>();
  core->duration = std::max(0.0f, duration);
  Tweens::current().add(core);
  return core;
}

void safeCall(const std::function<void()>& f) {
  try {
    f();
  } catch (const std::exception& e) {
    Log::error("tween callback failed: ", e.what());
  }
}

}  // namespace

Tween Tween::floatTo(std::function<float()> getter, std::function<void(float)> setter,
                     float endValue, float duration) {
  auto core = makeLeaf(duration);
  auto from = std::make_shared<float>(0.0f);
  core->onStart = [getter, from] { *from = getter(); };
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
                     if (target) target->setPosition(p);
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
  core->ease = Ease::Linear;
  Tweens::current().add(core);
  return Tween(core);
}

bool Tween::isActive() const { return core_ && !core_->killed; }
bool Tween::isPlaying() const { return isActive() && core_->started; }

void Tween::kill(bool complete) {
  if (!core_ || core_->killed) return;
  if (complete) {
    core_->seek(core_->duration);
    core_->finish();
  }
  core_->killed = true;
}

Tween& Tween::onComplete(std::function<void()> callback) {
  if (core_) {
    core_->onComplete = [callback = std::move(callback)] { safeCall(callback); };
  }
  return *this;
}

Tween& Tween::setEase(Ease ease) {
  if (core_) core_->ease = ease;
  return *this;
}

Tween& Tween::setUnscaled(bool unscaled) {
  if (core_) core_->unscaled = unscaled;
  return *this;
}

Tween& Tween::setDelay(float seconds) {
  if (core_) core_->delay = std::max(0.0f, seconds);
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
  if (!core || !core->isSequence) throw std::logic_error("not a tween sequence");
}

Tween& Tween::append(Tween tween) {
  requireSequence(core_);
  if (!tween.core_) return *this;
  tween.core_->nested = true;
  core_->lastItemStart = core_->duration;
  core_->items.push_back({core_->duration, tween.core_, nullptr, false});
  core_->duration += tween.core_->totalDuration();
  return *this;
}

Tween& Tween::join(Tween tween) {
  requireSequence(core_);
  if (!tween.core_) return *this;
  tween.core_->nested = true;
  float at = core_->lastItemStart;
  core_->items.push_back({at, tween.core_, nullptr, false});
  core_->duration = std::max(core_->duration, at + tween.core_->totalDuration());
  return *this;
}

Tween& Tween::appendInterval(float seconds) {
  requireSequence(core_);
  core_->lastItemStart = core_->duration;
  core_->duration += std::max(0.0f, seconds);
  return *this;
}

Tween& Tween::appendCallback(std::function<void()> callback) {
  requireSequence(core_);
  core_->lastItemStart = core_->duration;
  core_->items.push_back({core_->duration, nullptr,
                          [callback = std::move(callback)] { safeCall(callback); }, false});
  return *this;
}

float Tween::duration() const { return core_ ? core_->duration : 0.0f; }

// --- manager ---

namespace {
Tweens* boundTweens = nullptr;
}

Tweens::Tweens() = default;
Tweens::~Tweens() {
  if (boundTweens == this) boundTweens = nullptr;
}

Tweens& Tweens::current() {
  if (!boundTweens) throw std::logic_error("no engine is running");
  return *boundTweens;
}

void Tweens::bind(Tweens* tweens) { boundTweens = tweens; }

void Tweens::add(const std::shared_ptr<Tween::Core>& core) { playing_.push_back(core); }

void Tweens::step(float scaledDelta, float unscaledDelta) {
  // Tweens created while stepping start with the next step.
  std::vector<std::shared_ptr<Tween::Core>> batch = playing_;
  for (auto& core : batch) {
    if (core->nested || core->killed) continue;
    try {
      core->advance(core->unscaled ? unscaledDelta : scaledDelta);
    } catch (const std::exception& e) {
      Log::error("tween failed: ", e.what());
      core->killed = true;
    }
  }
  playing_.erase(std::remove_if(playing_.begin(), playing_.end(),
                                [](const auto& c) { return c->killed || c->nested; }),
                 playing_.end());
}

void Tweens::killAll() {
  for (auto& c : playing_) c->killed = true;
  playing_.clear();
}

}  // namespace engine
