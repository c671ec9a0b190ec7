#pragma once

#include "game/flow/RewardedVideoFront.h"
#include "game/flow/SenceManger.h"

// A rewarded-video front that only counts the videos asked for; a test decides
// whether one is watched to the end (SenceManger::OnVideoComplete) or not.
class FakeVideoFront : public RewardedVideoFront {
  ENGINE_COMPONENT(FakeVideoFront)
 public:
  void LoadRewardAd() override { ++requests; }
  int requests = 0;

 protected:
  void awake() override { SenceManger::Instance().ADExample = this; }
};
