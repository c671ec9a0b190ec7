/*
 * Holds the playing tweens and advances them with the scaled or unscaled delta that each asks for.
 * Ended tweens, and those taken over by a sequence, leave the list after the pass.
 */
#include "engine/tween/Tweens.h"

#include <algorithm>
#include <exception>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/tween/TweenCore.h"

namespace engine {

namespace {
Tweens* boundTweens = nullptr;
}

Tweens::Tweens() = default;
Tweens::~Tweens() {
  if (boundTweens == this)
    boundTweens = nullptr;
}

Tweens& Tweens::current() {
  if (!boundTweens)
    throw std::logic_error("no engine is running");
  return *boundTweens;
}

void Tweens::bind(Tweens* tweens) {
  boundTweens = tweens;
}

void Tweens::add(const std::shared_ptr<Tween::Core>& core) {
  playing_.push_back(core);
}

void Tweens::step(float scaledDelta, float unscaledDelta) {
  // Tweens created while stepping start with the next step.
  std::vector<std::shared_ptr<Tween::Core>> batch = playing_;
  for (auto& core : batch) {
    // A callback earlier in this batch may have killed this tween or put it in a sequence.
    if (core->nested || core->killed)
      continue;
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
  // Marked before the list is cleared, so handles report them inactive and a step under way skips
  // them.
  for (auto& c : playing_)
    c->killed = true;
  playing_.clear();
}

}  // namespace engine
