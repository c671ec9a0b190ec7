#pragma once

#include "engine/core/Component.h"

// What the stone balance relay needs of the rewarded-video front: a video loaded
// and shown as soon as it has loaded. The front registers itself with SenceManger.
class RewardedVideoFront : public engine::Component {
 public:
  virtual void LoadRewardAd() = 0;
};
