#pragma once

#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/sdk/PlayAgainController.h"
#include "engine/sdk/RewardAdInteractionListener.h"
#include "engine/sdk/RewardVideoLoadListener.h"

class Example;

// Loads and shows the front's rewarded video, and hears the service's callbacks
// through the listeners below, one set per load or show.
class ExampleRewardAd {
 public:
  // The tip a player gets when a video cannot be loaded.
  static constexpr const char* kLoadFailedTip = "视频加载失败，请稍后再试";

  // Disposes a stored video first. `isM` has no effect.
  static void LoadReward(Example& example, bool isM);
  static void ShowReward(Example& example);
  // The mediation's bidding figures of the stored video, to the log.
  static void LogMediationInfo(Example& example);

  class RewardVideoAdListener : public engine::RewardVideoLoadListener {
   public:
    explicit RewardVideoAdListener(Example& example) : example(&example) {}
    void onError(int code, const std::string& message) override;
    void onRewardVideoAdLoad(std::shared_ptr<engine::RewardVideoAd> ad) override;
    void onRewardVideoCached() override;
    void onExpressRewardVideoAdLoad(std::shared_ptr<engine::RewardVideoAd> ad) override;
    void onRewardVideoCached(std::shared_ptr<engine::RewardVideoAd> ad) override;

    engine::Ref<Example> example;
  };

  // The shown video: only its completion pays.
  class RewardAdInteractionListener : public engine::RewardAdInteractionListener {
   public:
    explicit RewardAdInteractionListener(Example& example) : example(&example) {}
    void onAdShow() override;
    void onAdVideoBarClick() override;
    void onAdClose() override;
    void onVideoComplete() override;
    void onVideoSkip() override;
    void onVideoError() override;
    void onRewardArrived(bool isRewardValid, int rewardType, const ExtraInfo& extraInfo) override;

    engine::Ref<Example> example;
  };

  // A second video that the service offers after the first.
  class RewardAgainAdInteractionListener : public engine::RewardAdInteractionListener {
   public:
    explicit RewardAgainAdInteractionListener(Example& example) : example(&example) {}
    void onAdShow() override;
    void onAdVideoBarClick() override;
    void onAdClose() override;
    void onVideoComplete() override;
    void onVideoSkip() override;
    void onVideoError() override;
    void onRewardArrived(bool isRewardValid, int rewardType, const ExtraInfo& extraInfo) override;

    engine::Ref<Example> example;

   private:
    void Report(const std::string& logText, const std::string& eventText);
  };

  class RewardAdPlayAgainController : public engine::PlayAgainController {
   public:
    void getPlayAgainCondition(int nextPlayAgainCount, const Callback& callback) override;
  };

  // "key=value, ..." of a reward's extra information.
  static std::string ExtraInfoText(const engine::RewardAdInteractionListener::ExtraInfo& info);
};
