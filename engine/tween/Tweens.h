#pragma once

#include <memory>
#include <vector>

#include "engine/tween/Tween.h"

namespace engine {

// Plays every standalone tween; the engine steps it once per frame.
class Tweens {
 public:
  Tweens();
  ~Tweens();
  static Tweens& current();
  static void bind(Tweens* tweens);

  void add(const std::shared_ptr<Tween::Core>& core);
  void step(float scaledDelta, float unscaledDelta);
  std::size_t activeCount() const { return playing_.size(); }
  void killAll();

 private:
  std::vector<std::shared_ptr<Tween::Core>> playing_;
};

}  // namespace engine
