/*
 * Requests one video, stores it in the front's rewardAd and plays it from the load callback.
 * Control runs from LoadReward through RewardVideoAdListener::onRewardVideoAdLoad to ShowReward,
 * which attaches the listeners for the playing video and for a repeat. rewardAd is the shared
 * state: a successful load sets it, and a new load or the first listener's onAdClose empties it.
 * The listeners hold a Ref and look the front up on each use, since it may be gone when a callback
 * comes.
 */
#include "game/online/ExampleRewardAd.h"

#include <thread>

#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/sdk/AdSdk.h"
#include "engine/sdk/AdSlot.h"
#include "engine/sdk/RewardVideoAd.h"
#include "game/data/ConfigManger.h"
#include "game/flow/SenceManger.h"
#include "game/foundation/GameUtil.h"
#include "game/online/AppDownloadListener.h"
#include "game/online/Example.h"

namespace {

const char* const P = Example::kLogPrefix;

// A status line for the front, when it is still there.
void status(const engine::Ref<Example>& example, const std::string& text) {
  // The Ref yields null once the component is gone; the text is then dropped, and the log line
  // that the callers write first is what remains.
  if (Example* front = example.get())
    front->SetInformation(text);
}

// "{0}" of the log texts: whether this runs on the main thread.
std::string onMain() {
  return Example::OnMainThread();
}

std::string describe(const engine::MediationManager::Ecpm& e) {
  return "sdkName: " + e.sdkName + ", customSdkName: " + e.customSdkName + ", ecpm: " + e.ecpm +
         ", reqBiddingType: " + std::to_string(e.reqBiddingType) + ", errorMsg: " + e.errorMsg +
         ", requestId: " + e.requestId;
}

std::string describe(const engine::MediationManager::AdLoadInfo& info) {
  return "adnName: " + info.adnName + ", adType: " + info.adType +
         ", errCode: " + std::to_string(info.errCode) + ", errMsg: " + info.errMsg;
}

}  // namespace

// ---------------------------------------------------------------- load and show

void ExampleRewardAd::LoadReward(Example& example, bool /*isM*/) {
  // reset() alone would only drop the front's share of the old video, so dispose() comes first,
  // while the pointer is still valid. rewardAd then stays empty until the load callback fills it.
  if (example.rewardAd) {
    example.rewardAd->dispose();
    example.rewardAd.reset();
  }
  engine::AdSlot slot = engine::AdSlot::Builder()
                            .codeId(engine::Settings::getString("ads.slotId"))
                            .userId(ConfigManger::Instance().UserData.strUId)
                            .orientation(engine::AdSlot::Orientation::Vertical)
                            .mediationSlot(engine::AdSlot::MediationSlot{})
                            .build();
  // The video is not a return value: success comes to the listener's onRewardVideoAdLoad, failure
  // to its onError.
  engine::AdSdk::createAdNative().loadRewardVideoAd(
      slot, std::make_shared<RewardVideoAdListener>(example), true);
}

void ExampleRewardAd::ShowReward(Example& example) {
  if (!example.rewardAd) {
    engine::Log::error(P, "请先加载广告");
    example.SetInformation("请先加载广告");
    return;
  }
  engine::RewardVideoAd& ad = *example.rewardAd;
  // The listeners and the controller are set before showRewardVideoAd, so that the first events of
  // the playback, such as onAdShow, find a receiver. The video and its repeat get separate
  // listeners because they differ on closing: only the first releases the stored video.
  ad.setRewardAdInteractionListener(std::make_shared<RewardAdInteractionListener>(example), true);
  ad.setRewardPlayAgainInteractionListener(
      std::make_shared<RewardAgainAdInteractionListener>(example), true);
  ad.setDownloadListener(std::make_shared<AppDownloadListener>(example), true);
  ad.setRewardPlayAgainController(std::make_shared<RewardAdPlayAgainController>(), true);
  ad.showRewardVideoAd();
}

// Each getter may come back empty, so it is tested before it is dereferenced, and a missing figure
// simply leaves no line in the log.
void ExampleRewardAd::LogMediationInfo(Example& example) {
  if (!example.rewardAd)
    return;
  const engine::MediationManager& m = example.rewardAd->getMediationManager();
  if (m.getShowEcpm())
    engine::Log::debug(P, "GetShowEcpm: ", describe(*m.getShowEcpm()));
  if (m.getBestEcpm())
    engine::Log::debug(P, "GetBestEcpm: ", describe(*m.getBestEcpm()));
  if (m.getMultiBiddingEcpm()) {
    for (const auto& e : *m.getMultiBiddingEcpm())
      engine::Log::debug(P, "GetMultiBiddingEcpm: ", describe(e));
  }
  if (m.getCacheList()) {
    for (const auto& e : *m.getCacheList())
      engine::Log::debug(P, "GetCacheList: ", describe(e));
  }
  if (m.getAdLoadInfo()) {
    for (const auto& info : *m.getAdLoadInfo())
      engine::Log::debug(P, "GetAdLoadInfo: ", describe(info));
  }
}

std::string ExampleRewardAd::ExtraInfoText(
    const engine::RewardAdInteractionListener::ExtraInfo& info) {
  // The separator goes in only when the text already holds an entry: a=1 and b=2 give "a=1, b=2",
  // and an empty map gives an empty string.
  std::string text;
  for (const auto& [key, value] : info)
    text += (text.empty() ? "" : ", ") + key + "=" + value;
  return text;
}

// ---------------------------------------------------------------- load listener

void ExampleRewardAd::RewardVideoAdListener::onError(int /*code*/, const std::string& message) {
  engine::Log::error(P, "OnRewardError:", message, " on main thread:", onMain());
  status(example, "OnRewardError: " + message);
  // The status line is for whoever debugs the service; the player is told in words
  // why nothing plays (tips go out on the main thread only).
  if (std::this_thread::get_id() == Example::MainThreadId)
    GameUtil::ShowTips(kLoadFailedTip);
}

void ExampleRewardAd::RewardVideoAdListener::onRewardVideoAdLoad(
    std::shared_ptr<engine::RewardVideoAd> ad) {
  engine::Log::debug(P, "OnRewardVideoAdLoad on main thread: ", onMain());
  status(example, "OnRewardVideoAdLoad");
  if (Example* front = example.get()) {
    // The video must be stored before ShowReward runs, because that method reads it from the front
    // and not from an argument. If the front is gone, nothing is stored or shown.
    front->rewardAd = std::move(ad);
    ShowReward(*front);
  }
}

void ExampleRewardAd::RewardVideoAdListener::onRewardVideoCached() {
  engine::Log::debug(P, "OnRewardVideoCached on main thread: ", onMain());
  status(example, "OnRewardVideoCached");
}

void ExampleRewardAd::RewardVideoAdListener::onExpressRewardVideoAdLoad(
    std::shared_ptr<engine::RewardVideoAd> /*ad*/) {}

void ExampleRewardAd::RewardVideoAdListener::onRewardVideoCached(
    std::shared_ptr<engine::RewardVideoAd> /*ad*/) {
  engine::Log::debug(P, "OnRewardVideoCached RewardVideoAd ad on main thread: ", onMain());
}

// ---------------------------------------------------------------- the shown video

void ExampleRewardAd::RewardAdInteractionListener::onAdShow() {
  engine::Log::debug(P, "rewardVideoAd show on main thread: ", onMain());
  status(example, "rewardVideoAd show");
  if (Example* front = example.get())
    LogMediationInfo(*front);
}

void ExampleRewardAd::RewardAdInteractionListener::onAdVideoBarClick() {
  engine::Log::debug(P, "rewardVideoAd bar click on main thread: ", onMain());
  status(example, "rewardVideoAd bar click");
}

// Releases the stored video, so that a ShowReward without a new load finds none. The pointer is
// tested as well as the front, because LoadReward may have emptied it already.
void ExampleRewardAd::RewardAdInteractionListener::onAdClose() {
  engine::Log::debug(P, "rewardVideoAd close on main thread: ", onMain());
  status(example, "rewardVideoAd close");
  if (Example* front = example.get(); front && front->rewardAd) {
    front->rewardAd->dispose();
    front->rewardAd.reset();
  }
}

// Pays whether or not the front still exists: status drops its text for a missing front, but the
// call to SenceManger does not depend on it.
void ExampleRewardAd::RewardAdInteractionListener::onVideoComplete() {
  engine::Log::debug(P, "rewardVideoAd complete on main thread: ", onMain());
  status(example, "rewardVideoAd complete");
  SenceManger::Instance().OnVideoComplete();
}

void ExampleRewardAd::RewardAdInteractionListener::onVideoSkip() {
  engine::Log::debug(P, "rewardVideoAd skip on main thread: ", onMain());
  status(example, "rewardVideoAd skip");
}

void ExampleRewardAd::RewardAdInteractionListener::onVideoError() {
  engine::Log::debug(P, "rewardVideoAd error on main thread: ", onMain());
  status(example, "rewardVideoAd error");
}

void ExampleRewardAd::RewardAdInteractionListener::onRewardArrived(bool isRewardValid,
                                                                   int rewardType,
                                                                   const ExtraInfo& extraInfo) {
  // Nothing is paid here, whatever the flag says: onVideoComplete does that, and a second payment
  // here would reward one video twice.
  std::string text = std::string("OnRewardArrived verify:") + (isRewardValid ? "True" : "False") +
                     " rewardType:" + std::to_string(rewardType) +
                     " extraInfo: " + ExtraInfoText(extraInfo) + " on main thread: " + onMain();
  engine::Log::debug(P, text);
  status(example, text);
}

// ---------------------------------------------------------------- a second video

void ExampleRewardAd::RewardAgainAdInteractionListener::Report(const std::string& logText,
                                                               const std::string& eventText) {
  // The log and the status line get different texts. logText ends where the answer of onMain
  // follows, and eventText starts after the number: a count of 2 in onAdShow gives "Callback --> 第
  // 2 次再看 rewardPlayAgain show".
  engine::Log::debug(P, logText, onMain());
  status(example, "Callback --> 第 " + std::to_string(Example::MNowPlayAgainCount) + eventText);
}

void ExampleRewardAd::RewardAgainAdInteractionListener::onAdShow() {
  Report("again rewardVideoAd show on main thread: ", " 次再看 rewardPlayAgain show");
}

void ExampleRewardAd::RewardAgainAdInteractionListener::onAdVideoBarClick() {
  Report("again rewardVideoAd bar click on main thread: ", " 次再看 rewardPlayAgain bar click");
}

// Leaves rewardAd alone, unlike the first listener's onAdClose, and writes no status line.
void ExampleRewardAd::RewardAgainAdInteractionListener::onAdClose() {
  engine::Log::debug(P, "OnAdClose");
}

void ExampleRewardAd::RewardAgainAdInteractionListener::onVideoComplete() {
  Report("again rewardVideoAd complete on main thread: ", " 次再看 rewardPlayAgain complete");
  // The first video's completion took the pending reward: this pays the default grant.
  SenceManger::Instance().OnVideoComplete();
}

void ExampleRewardAd::RewardAgainAdInteractionListener::onVideoSkip() {
  Report("again rewardVideoAd skip on main thread: ", " 次再看 rewardPlayAgain has OnVideoSkip");
}

void ExampleRewardAd::RewardAgainAdInteractionListener::onVideoError() {
  Report("again rewardVideoAd error on main thread: ", " 次再看 rewardPlayAgain error");
}

void ExampleRewardAd::RewardAgainAdInteractionListener::onRewardArrived(
    bool isRewardValid, int rewardType, const ExtraInfo& extraInfo) {
  // Built here and not through Report, because the log and the status line share one text, which
  // carries no play count.
  std::string text = std::string("again OnRewardArrived verify:") +
                     (isRewardValid ? "True" : "False") +
                     " rewardType:" + std::to_string(rewardType) +
                     " extraInfo:" + ExtraInfoText(extraInfo) + " on main thread: " + onMain();
  engine::Log::debug(P, text);
  status(example, text);
}

// ---------------------------------------------------------------- play again

void ExampleRewardAd::RewardAdPlayAgainController::getPlayAgainCondition(int nextPlayAgainCount,
                                                                         const Callback& callback) {
  // Every request is granted, as the first value of the answer is always true. The count also
  // serves as the amount on offer: a count of 2 answers "金币" and "2个".
  engine::Log::debug(P, "GetPlayAgainCondition: may the player watch another video?");
  // Kept in a static of Example, since this controller holds no reference to a front.
  Example::MNextPlayAgainCount = nextPlayAgainCount;
  if (callback)
    callback({true, "金币", std::to_string(nextPlayAgainCount) + "个"});
}
