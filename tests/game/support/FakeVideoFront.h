#pragma once

#include "game/flow/RewardedVideoFront.h"

// A video front that only counts what it was asked for; a test completes or
// abandons the video itself.
class FakeVideoFront : public RewardedVideoFront {
  ENGINE_COMPONENT(FakeVideoFront)
 public:
  void LoadRewardAd() override { ++requests; }
  int requests = 0;
};
