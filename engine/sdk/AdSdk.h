#pragma once

#include <functional>
#include <string>

#include "engine/sdk/AdConfig.h"
#include "engine/sdk/AdLoader.h"

namespace engine {

// The rewarded-video advertising service with mediation, as the game sees it. No
// network is reachable here: the service is local, its videos are played by the
// engine (RewardVideoAd) and its outcomes come from settings:
//   "ads.initError"      true, or a non-empty text: the start fails (with that text)
//   "ads.loadSeconds"    how long a load takes, in real seconds (0.5; 0 to 60)
//   "ads.loadErrorCode"  non-zero: every load fails with it and "ads.loadErrorMessage"
//   "ads.videoSeconds"   the length of a video (5; 1 to 300)
//   "ads.secondVideo"    whether a second video is offered after the first (false)
//   "ads.bidding"        the mediation's bidding figures (see MediationManager)
class AdSdk {
 public:
  using StartCallback = std::function<void(bool success, const std::string& message)>;

  static void init(const AdConfig& config);
  // The callback comes on a thread of the service's own, never the caller's.
  static void start(StartCallback callback);
  static AdLoader createAdNative() { return AdLoader(); }

  // Whether start succeeded, and why not.
  static bool started();
  static std::string startError();
  static const AdConfig& config();

  // Returns once the start callback has returned.
  static void waitUntilStarted();
  // Waits for the service's thread and forgets everything.
  static void resetForTests();
};

}  // namespace engine
