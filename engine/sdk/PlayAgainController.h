#pragma once

#include <functional>
#include <string>

namespace engine {

// Asked after a video has been watched to the end whether a second one is offered.
class PlayAgainController {
 public:
  struct Answer {
    bool isAgain = false;
    std::string rewardName;
    std::string rewardCount;
  };
  using Callback = std::function<void(const Answer&)>;

  virtual ~PlayAgainController() = default;
  // `nextPlayAgainCount` counts the offers from 1; `callback` may be empty.
  virtual void getPlayAgainCondition(int nextPlayAgainCount, const Callback& callback) = 0;
};

}  // namespace engine
