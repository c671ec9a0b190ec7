#pragma once

#include <map>
#include <string>

namespace engine {

// Hears what happens to a shown rewarded video. Only onVideoComplete means the
// video was watched to the end.
class RewardAdInteractionListener {
 public:
  // What the network tells about the reward ("rewardName", "rewardAmount", ...).
  using ExtraInfo = std::map<std::string, std::string>;

  virtual ~RewardAdInteractionListener() = default;
  virtual void onAdShow() = 0;
  virtual void onAdVideoBarClick() = 0;
  virtual void onAdClose() = 0;
  virtual void onVideoComplete() = 0;
  virtual void onVideoSkip() = 0;
  virtual void onVideoError() = 0;
  virtual void onRewardArrived(bool isRewardValid, int rewardType, const ExtraInfo& extraInfo) = 0;
};

}  // namespace engine
