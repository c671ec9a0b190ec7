#pragma once

#include <string>
#include <string_view>

namespace engine {

// The state an Animator is in. The whole part of normalizedTime counts the passes
// played (it keeps growing past 1, looping or not); the fraction is the progress.
struct AnimatorStateInfo {
  std::string name;
  float normalizedTime = 0.0f;
  float length = 0.0f;  // seconds of one pass
  bool loop = false;
  bool isName(std::string_view stateName) const { return name == stateName; }
};

}  // namespace engine
