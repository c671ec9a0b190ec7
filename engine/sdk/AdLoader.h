#pragma once

#include <memory>

#include "engine/sdk/AdSlot.h"
#include "engine/sdk/RewardVideoLoadListener.h"

namespace engine {

// Loads videos for slots (made by AdSdk::createAdNative).
class AdLoader {
 public:
  static constexpr int kNotStarted = 40000;
  static constexpr int kNoSlotId = 40006;

  // Ends after "ads.loadSeconds" of real time (0.5 s when unset) in the load
  // listener: an error when the service did not start, the slot has no id, or the
  // setting "ads.loadErrorCode" is non-zero (with "ads.loadErrorMessage"); else a
  // video, then the two cached reports. Calls back on the main thread.
  void loadRewardVideoAd(const AdSlot& slot, std::shared_ptr<RewardVideoLoadListener> listener,
                         bool callbackOnMainThread);
};

}  // namespace engine
