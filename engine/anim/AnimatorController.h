#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/json/Json.h"
#include "engine/math/Vec3.h"

namespace engine {

// An animation controller as data: states with a length and a loop flag, bool
// parameters, and transitions between states on conditions of the bools. Each
// state may carry a procedural pose for one named child of the animator's object.
// Description (a JSON resource, e.g. "Animators/Hero"):
//   { "parameters": { "Dead": false, ... },
//     "defaultState": "idle", "target": "All", "blendTime": 0.15,
//     "states": [ { "name": "idle", "length": 2, "loop": true,
//                   "keys": [ { "time": 0, "position": [0,0,0], "rotation": [0,0,0],
//                               "scale": [1,1,1] }, ... ] }, ... ],
//     "transitions": [ { "from": "idle" | "any", "to": "left",
//                        "conditions": { "Left": true }, "exitTime": 1, "blend": 0.2 } ] }
// Key times are normalised (0 start, 1 end of the state); rotation is Euler degrees
// added on top of the target's rest pose, position an offset, scale a factor.
// Without a "target" the controller only keeps time and states.
class AnimatorController {
 public:
  struct Key {
    float time = 0.0f;
    Vec3 position;
    Vec3 rotation;
    Vec3 scale{1, 1, 1};
  };
  struct State {
    std::string name;
    float length = 1.0f;  // seconds of one pass
    bool loop = false;
    std::vector<Key> keys;  // by time
  };
  struct Transition {
    static constexpr int kAnyState = -1;
    int from = kAnyState;
    int to = 0;
    std::vector<std::pair<std::string, bool>> conditions;  // all must hold
    float exitTime = -1.0f;  // normalised time the state must have reached; < 0: none
    float blend = -1.0f;     // seconds; < 0: the controller's blendTime
  };

  // Parsed once per file and shared; throws naming the path when it is missing or wrong.
  static std::shared_ptr<const AnimatorController> load(std::string_view path);
  static AnimatorController parse(const Json& description, std::string_view source);

  // -1 when there is no such state.
  int stateIndex(std::string_view name) const;
  const std::vector<State>& states() const { return states_; }
  const std::vector<Transition>& transitions() const { return transitions_; }
  const std::vector<std::pair<std::string, bool>>& parameters() const { return parameters_; }
  int defaultState() const { return defaultState_; }
  const std::string& target() const { return target_; }
  float blendTime() const { return blendTime_; }

  // The pose of a state at a normalised time: looping states wrap, others hold
  // their last key.
  static Key sample(const State& state, float normalizedTime);

 private:
  std::vector<State> states_;
  std::vector<Transition> transitions_;
  std::vector<std::pair<std::string, bool>> parameters_;
  int defaultState_ = 0;
  std::string target_;
  float blendTime_ = 0.15f;
};

}  // namespace engine
