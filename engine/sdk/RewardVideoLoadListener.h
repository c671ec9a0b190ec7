/*
 * Declares how a rewarded-video load reports an error or hands over its ad; all methods but the
 * destructor are pure, so an implementer defines both onRewardVideoCached overloads.
 */
#pragma once

#include <memory>
#include <string>

namespace engine {

class RewardVideoAd;

// Hears how a rewarded-video load ended.
class RewardVideoLoadListener {
 public:
  virtual ~RewardVideoLoadListener() = default;
  virtual void onError(int code, const std::string& message) = 0;
  virtual void onRewardVideoAdLoad(std::shared_ptr<RewardVideoAd> ad) = 0;
  virtual void onRewardVideoCached() = 0;
  virtual void onExpressRewardVideoAdLoad(std::shared_ptr<RewardVideoAd> ad) = 0;
  virtual void onRewardVideoCached(std::shared_ptr<RewardVideoAd> ad) = 0;
};

}  // namespace engine
