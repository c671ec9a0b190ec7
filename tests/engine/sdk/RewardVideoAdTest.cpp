/*
 * Plays reward videos frame by frame and checks which callbacks arrive and in what order, then
 * covers loading through AdSdk and reading mediation data from JSON. The recording listeners
 * append short words to a Journal, so comparing one vector checks calls, order and absence of
 * extras together. The fixture runs at 10 frames a second and seconds() converts time to frames.
 * AdSdk and Settings are process-wide, so the loader test resets them at both ends.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Input.h"
#include "engine/core/Settings.h"
#include "engine/json/Json.h"
#include "engine/runtime/Engine.h"
#include "engine/sdk/AdSdk.h"
#include "engine/sdk/RewardVideoAd.h"
#include "engine/sdk/RewardVideoOverlay.h"
#include "engine/ui/Button.h"

using namespace engine;

namespace {

using Journal = std::vector<std::string>;

// The name is put before each entry to tell the listener of the first video from that of the
// second when both write to one journal. The journal is held by reference and must outlive the
// listener.
class RecordingInteraction : public RewardAdInteractionListener {
 public:
  RecordingInteraction(Journal& journal, std::string name) : j_(journal), n_(std::move(name)) {}
  void onAdShow() override { note("show"); }
  void onAdVideoBarClick() override { note("bar"); }
  void onAdClose() override { note("close"); }
  void onVideoComplete() override { note("complete"); }
  void onVideoSkip() override { note("skip"); }
  void onVideoError() override { note("error"); }
  void onRewardArrived(bool valid, int, const ExtraInfo&) override {
    note(valid ? "reward" : "no reward");
  }

 private:
  void note(const char* what) { j_.push_back(n_ + ":" + what); }
  Journal& j_;
  std::string n_;
};

class RecordingDownload : public DownloadListener {
 public:
  explicit RecordingDownload(Journal& journal) : j_(journal) {}
  void onIdle() override { j_.push_back("idle"); }
  void onDownloadActive(std::int64_t, std::int64_t, const std::string&,
                        const std::string&) override {
    // Progress can be reported many times in a row. Only the first of a run is noted, so the
    // expected journal does not depend on the number of frames.
    if (j_.empty() || j_.back() != "active")
      j_.push_back("active");
  }
  void onDownloadPaused(std::int64_t, std::int64_t, const std::string&,
                        const std::string&) override {
    j_.push_back("paused");
  }
  void onDownloadFailed(std::int64_t, std::int64_t, const std::string&,
                        const std::string&) override {
    j_.push_back("failed");
  }
  void onDownloadFinished(std::int64_t total, const std::string&, const std::string&) override {
    // A total other than the app's full size gets its own word, so a wrong size fails the journal
    // comparison.
    j_.push_back(total == RewardVideoAd::kAppBytes ? "finished" : "finished short");
  }
  void onInstalled(const std::string&, const std::string&) override { j_.push_back("installed"); }

 private:
  Journal& j_;
};

// Agrees to each further video at once, calling back before the request returns. The number it was
// asked about goes into the journal.
class AlwaysAgain : public PlayAgainController {
 public:
  explicit AlwaysAgain(Journal& journal) : j_(journal) {}
  void getPlayAgainCondition(int next, const Callback& callback) override {
    j_.push_back("asked " + std::to_string(next));
    callback({true, "金币", std::to_string(next) + "个"});
  }

 private:
  Journal& j_;
};

class RewardVideo : public ::testing::Test {
 protected:
  RewardVideo() { engine.clock().setTargetFrameRate(10); }

  std::shared_ptr<RewardVideoAd> video(bool secondVideo = false, double length = 1.0) {
    RewardVideoAd::Options options;
    options.videoSeconds = length;
    options.offersSecondVideo = secondVideo;
    auto ad = std::make_shared<RewardVideoAd>(options, MediationManager{});
    ad->setRewardAdInteractionListener(std::make_shared<RecordingInteraction>(journal, "first"),
                                       true);
    ad->setRewardPlayAgainInteractionListener(
        std::make_shared<RecordingInteraction>(journal, "again"), true);
    ad->setRewardPlayAgainController(std::make_shared<AlwaysAgain>(journal), true);
    return ad;
  }
  // Adding 0.5 rounds to the nearest frame, as the cast alone would cut a product such as 11.999
  // down to 11.
  void seconds(double s) { engine.runFrames(static_cast<int>(s * 10 + 0.5)); }

  Engine engine;
  Journal journal;
};

}  // namespace

TEST_F(RewardVideo, WatchedToTheEndCompletesRewardsAndCloses) {
  auto ad = video();
  ad->showRewardVideoAd();
  ASSERT_NE(ad->overlay(), nullptr);
  engine.runFrames(1);
  // After one frame 0.9 s remain and the text shows 1, so the countdown rounds up.
  EXPECT_EQ(ad->overlay()->countdownText(), "1 秒");
  seconds(0.8);
  EXPECT_EQ(journal, Journal{"first:show"});
  // That makes 1.3 s in all, past the end of the 1 s video. At 0.9 s only the show had been
  // reported.
  seconds(0.4);
  EXPECT_EQ(journal, (Journal{"first:show", "first:complete", "first:reward", "first:close"}));
  EXPECT_EQ(ad->overlay(), nullptr);
  ad->showRewardVideoAd();  // once only
  EXPECT_EQ(journal.size(), 4u);
}

TEST_F(RewardVideo, ClosedEarlyIsASkipWithoutReward) {
  // A second video is on offer here, so the journal also proves that closing early does not lead
  // to it: no "asked 1" appears.
  auto ad = video(true);
  ad->showRewardVideoAd();
  seconds(0.5);
  ad->overlay()->closeButton().click();
  // Runs well past the video's length to catch a late completion or reward.
  seconds(2);
  EXPECT_EQ(journal, (Journal{"first:show", "first:skip", "first:close"}));
}

TEST_F(RewardVideo, EscapeIsTheCloseButtonAndTakesThePress) {
  auto ad = video();
  ad->showRewardVideoAd();
  seconds(0.5);
  engine::Input::pressKey(engine::Key::Escape);
  engine.runFrames(1);
  // Taking a key press uses it up, so false means that the overlay got there first.
  EXPECT_FALSE(engine::Input::takeKeyDown(engine::Key::Escape))
      << "taken by the video, so nothing under it closes too";
  engine::Input::releaseKey(engine::Key::Escape);
  seconds(2);
  EXPECT_EQ(journal, (Journal{"first:show", "first:skip", "first:close"}));
  EXPECT_EQ(ad->overlay(), nullptr);
}

TEST_F(RewardVideo, ASecondVideoIsOfferedAfterTheFirstAndReportedApart) {
  auto ad = video(true);
  ad->showRewardVideoAd();
  // 1.2 s is enough to end the first 1 s video and start the second, and the next 1.2 s end that
  // one.
  seconds(1.2);
  EXPECT_TRUE(ad->playingSecondVideo());
  seconds(1.2);
  // The first listener's close comes last, after the whole second video, because the ad as a whole
  // closes only then.
  EXPECT_EQ(journal,
            (Journal{"first:show", "first:complete", "first:reward", "asked 1", "again:show",
                     "again:complete", "again:reward", "again:close", "first:close"}));
}

TEST_F(RewardVideo, RunsInRealTimeWhileTheGameStandsStill) {
  // Scaled time now stands still, so the video reaches its end only if it counts unscaled time.
  Time::setTimeScale(0);
  auto ad = video();
  ad->showRewardVideoAd();
  seconds(1.2);
  EXPECT_EQ(journal.back(), "first:close");
}

TEST_F(RewardVideo, DisposedOnScreenItClosesWithoutAWord) {
  auto ad = video();
  ad->showRewardVideoAd();
  engine.runFrames(2);
  // Disposing must not count as a skip, so neither a skip nor a close may follow the show.
  ad->dispose();
  engine.runFrames(1);
  EXPECT_EQ(ad->overlay(), nullptr);
  seconds(2);
  EXPECT_EQ(journal, Journal{"first:show"});
}

TEST_F(RewardVideo, TheAppBarDownloadsPausesAndInstalls) {
  // The steps below take 1 + 5 + 2.5 = 8.5 s, so a video of 10 s is still playing when the last
  // click comes.
  auto ad = video(false, 10.0);
  Journal downloads;
  ad->setDownloadListener(std::make_shared<RecordingDownload>(downloads), true);
  ad->showRewardVideoAd();
  // One button starts, pauses and resumes. The overlay is fetched anew for each click instead of
  // being kept.
  auto bar = [&] { ad->overlay()->barButton().click(); };
  bar();
  seconds(1);
  bar();
  seconds(5);  // paused: nothing moves
  EXPECT_EQ(downloads, (Journal{"idle", "active", "paused"}));
  bar();
  // The second of download before the pause counts too, so 3.5 s of active time must be enough to
  // finish and install.
  seconds(2.5);
  EXPECT_EQ(downloads, (Journal{"idle", "active", "paused", "active", "finished", "installed"}));
  EXPECT_EQ(journal, (Journal{"first:show", "first:bar", "first:bar", "first:bar"}));
}

TEST(AdLoader, LoadOutcomesFollowTheStartTheSlotAndTheSettings) {
  // A load sets the outcome and the cached callbacks append to it, so "video cached cached" holds
  // only if the load came first and both cached overloads followed.
  class Recorder : public RewardVideoLoadListener {
   public:
    void onError(int code, const std::string&) override {
      outcome = "error " + std::to_string(code);
    }
    void onRewardVideoAdLoad(std::shared_ptr<RewardVideoAd>) override { outcome = "video"; }
    void onRewardVideoCached() override { outcome += " cached"; }
    void onExpressRewardVideoAdLoad(std::shared_ptr<RewardVideoAd>) override {}
    void onRewardVideoCached(std::shared_ptr<RewardVideoAd>) override { outcome += " cached"; }
    std::string outcome;
  };
  Engine engine;
  Settings::clear();
  // With no loading time, the single frame run in load() is enough for the outcome to arrive.
  Settings::set("ads.loadSeconds", 0);
  AdSdk::resetForTests();
  auto load = [&](const std::string& slotId) {
    auto recorder = std::make_shared<Recorder>();
    AdSdk::createAdNative().loadRewardVideoAd(AdSlot::Builder().codeId(slotId).build(), recorder,
                                              true);
    engine.runFrames(1);
    return recorder->outcome;
  };
  EXPECT_EQ(load("900000000"), "error 40000") << "not started";
  AdSdk::init(AdConfig::Builder().appId("5000000").appName("test").build());
  std::thread::id callbackThread;
  AdSdk::start([&](bool ok, const std::string&) {
    EXPECT_TRUE(ok);
    callbackThread = std::this_thread::get_id();
  });
  // The callback writes callbackThread from another thread, so it must not be read before this
  // wait returns.
  AdSdk::waitUntilStarted();
  EXPECT_NE(callbackThread, std::this_thread::get_id());
  EXPECT_EQ(load(""), "error 40006");
  EXPECT_EQ(load("900000000"), "video cached cached");
  // This slot has just loaded, so the error that follows can come only from the setting.
  Settings::set("ads.loadErrorCode", 20001);
  EXPECT_EQ(load("900000000"), "error 20001");
  AdSdk::resetForTests();
  Settings::clear();
}

TEST(Mediation, PartsLeftOutOfTheSettingAreAbsent) {
  MediationManager m = MediationManager::fromJson(Json::parse(
      R"({"showEcpm": {"sdkName": "a", "ecpm": 120, "reqBiddingType": 1},
          "multiBidding": [{"sdkName": "a"}, {"sdkName": "b"}]})"));
  ASSERT_TRUE(m.getShowEcpm());
  // The setting holds the number 120, but the value is handed out as text.
  EXPECT_EQ(m.getShowEcpm()->ecpm, "120");
  EXPECT_EQ(m.getShowEcpm()->reqBiddingType, 1);
  // A part missing from the JSON must test as false, so that callers can tell it from one that is
  // present but empty.
  EXPECT_FALSE(m.getBestEcpm());
  ASSERT_TRUE(m.getMultiBiddingEcpm());
  EXPECT_EQ(m.getMultiBiddingEcpm()->size(), 2u);
  EXPECT_FALSE(m.getCacheList());
  EXPECT_FALSE(m.getAdLoadInfo());
}
