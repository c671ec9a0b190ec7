/*
 * Simulates loading a rewarded video: loadRewardVideoAd starts a routine that waits, decides the
 * outcome from the service's state and the settings, and reports it to the listener. A load ends
 * in either one error or the loaded video followed by both cached reports.
 */
#include "engine/sdk/AdLoader.h"

#include "engine/core/Settings.h"
#include "engine/sdk/AdSdk.h"
#include "engine/sdk/MediationManager.h"
#include "engine/sdk/RewardVideoAd.h"
#include "engine/tasks/Routines.h"

namespace engine {

namespace {

// The stand-in's times come from settings a person may change: kept sane before
// the countdown and the wait turn them into whole seconds and frames.
constexpr double kShortestVideoSeconds = 1.0;
constexpr double kLongestVideoSeconds = 300.0;
constexpr double kLongestLoadSeconds = 60.0;

// Code 0 means the load succeeded.
struct Outcome {
  int code = 0;
  std::string message;
};

// The first problem found wins: a service that did not start hides a missing slot id, and both
// hide an error code from the settings.
Outcome loadOutcome(const AdSlot& slot) {
  if (!AdSdk::started())
    return {AdLoader::kNotStarted, "the service did not start: " + AdSdk::startError()};
  if (slot.codeId.empty())
    return {AdLoader::kNoSlotId, "the slot has no id"};
  int code = Settings::getInt("ads.loadErrorCode", 0);
  if (code != 0)
    return {code, Settings::getString("ads.loadErrorMessage", "no ad to show")};
  return {};
}

// Takes its parameters by value because the routine outlives the call that started it.
Routine loadAfter(double seconds, AdSlot slot, std::shared_ptr<RewardVideoLoadListener> listener) {
  co_await waitRealSeconds(seconds);
  // Judged after the wait, so a service that starts while the load is pending still counts as
  // started.
  Outcome outcome = loadOutcome(slot);
  if (outcome.code != 0) {
    listener->onError(outcome.code, outcome.message);
    co_return;
  }
  RewardVideoAd::Options options;
  options.videoSeconds =
      Settings::getDoubleIn("ads.videoSeconds", 5.0, kShortestVideoSeconds, kLongestVideoSeconds);
  options.offersSecondVideo = Settings::getBool("ads.secondVideo", false);
  auto ad = std::make_shared<RewardVideoAd>(options, MediationManager::fromSettings());
  listener->onRewardVideoAdLoad(ad);
  listener->onRewardVideoCached();
  listener->onRewardVideoCached(ad);
}

}  // namespace

void AdLoader::loadRewardVideoAd(const AdSlot& slot,
                                 std::shared_ptr<RewardVideoLoadListener> listener,
                                 bool /*callbackOnMainThread*/) {
  if (!listener)
    return;
  Routines::start(loadAfter(Settings::getDoubleIn("ads.loadSeconds", 0.5, 0.0, kLongestLoadSeconds),
                            slot, std::move(listener)));
}

}  // namespace engine
