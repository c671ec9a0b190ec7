/*
 * Runs the video front against the engine's ad service and checks when a reward is paid, when it
 * stays pending and when the default grant of 5000 applies. A request goes through
 * SenceManger::LoadRewardAd to the registered front, which loads and shows the video; a completed
 * video pays one frame later. The service answers on its own thread, so the tests wait for it and
 * then run a frame before they expect a registered front. Much of what happens is read from the
 * captured log and the front's status line.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/sdk/AdSdk.h"
#include "engine/sdk/RewardVideoOverlay.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/data/ConfigManger.h"
#include "game/flow/SenceManger.h"
#include "game/foundation/UIManager.h"
#include "game/online/Example.h"
#include "game/online/ExampleRewardAd.h"
#include "tests/game/support/AssetOverlay.h"
#include "tests/game/support/GameFixture.h"

namespace {

// The front on an object of its own, with its status line, over a 1-second video.
class ExampleTest : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    // Ten frames a second with a video of one second: a video lasts about 10 frames, which the
    // frame limits in the tests are chosen to exceed.
    engine->clock().setTargetFrameRate(10);
    engine::Settings::set("ads.loadSeconds", 0);
    engine::Settings::set("ads.videoSeconds", 1);
    ConfigManger::Instance().ReadJson("video");
    // Lowered before the capture starts, so debug lines are caught as well.
    engine::Log::setMinimumLevel(engine::LogLevel::Debug);
    engine::Log::setCapture(&log);
  }
  void TearDown() override {
    // The capture points at a member of this fixture and has to be released before the fixture is
    // destroyed.
    engine::Log::setCapture(nullptr);
    engine::Log::setMinimumLevel(engine::LogLevel::Info);
    GameFixture::TearDown();
  }

  // Creates the front, lets it start and waits for the service's answer.
  Example& startFront() {
    engine::GameObject& object = engine::GameObject::create("ADExample");
    engine::GameObject& line = engine::GameObject::create("information", &object.transform());
    auto& text = line.addComponent<engine::ui::Text>();
    auto& example = object.addComponent<Example>();
    example.information = text;
    // The frame starts the component, and the wait then blocks until the service has answered. The
    // front is not registered yet at this point; that takes one more frame, which registeredFront
    // adds.
    engine->runFrames(1);
    engine::AdSdk::waitUntilStarted();
    return example;
  }
  Example& registeredFront() {
    Example& example = startFront();
    engine->runFrames(1);
    return example;
  }
  std::string status(Example& example) { return example.information->text(); }
  // Searches everything logged since the test began, so a text that an earlier step already wrote
  // matches at once.
  bool logged(const std::string& text) const { return log.find(text) != std::string::npos; }
  // The front drops its video at the close, so rewardAd may be empty even after a successful load.
  bool showing(Example& example) { return example.rewardAd && example.rewardAd->overlay(); }
  // Frames until `text` is logged; false when it is not within `frames`.
  bool runUntilLogged(const std::string& text, int frames = 100) {
    return engine->runUntil([&] { return logged(text); }, frames);
  }
  int& money() { return ConfigManger::Instance().UserData.CurMoney; }
  // A press and release of the mouse on a control (the panel canvas brings the
  // event system that turns the mouse into clicks).
  void tap(engine::GameObject& control) {
    UIManager::Instance();
    engine::Rect r = engine::ui::RectTransform::of(control).screenRect();
    engine::Input::movePointer({r.x + r.width * 0.5f, r.y + r.height * 0.5f});
    // Press and release fall in separate frames, so the event system sees the button go down and
    // then up over the same control.
    engine::Input::pressButton(0);
    engine->runFrames(1);
    engine::Input::releaseButton(0);
    engine->runFrames(1);
  }

  std::string log;
};

}  // namespace

TEST_F(ExampleTest, RegistersOneFrameAfterTheServiceAnswersOnItsOwnThread) {
  Example& example = startFront();
  EXPECT_TRUE(logged("sdk init finished, success: True, message: success"));
  // The answer is already logged, but registration waits for the main thread's next frame.
  EXPECT_FALSE(SenceManger::Instance().ADExample);
  engine->runFrames(1);
  EXPECT_EQ(SenceManger::Instance().ADExample.get(), &example);
  EXPECT_FALSE(logged(engine::Settings::getString("ads.appId"))) << "the app id is not logged";
}

TEST_F(ExampleTest, AFailedInitialisationStillRegistersAndLoadsFail) {
  engine::Settings::set("ads.initError", "init refused");
  Example& example = startFront();
  EXPECT_TRUE(logged("success: False, message: init refused"));
  engine->runFrames(1);
  ASSERT_EQ(SenceManger::Instance().ADExample.get(), &example);
  int paid = 0;
  // Registration despite the failure lets this request reach the front and end in a status text
  // instead of being lost.
  SenceManger::Instance().LoadRewardAd([&] { ++paid; });
  engine->runFrames(2);
  EXPECT_EQ(status(example), "OnRewardError: the service did not start: init refused");
  EXPECT_EQ(paid, 0);
}

TEST_F(ExampleTest, AVideoWatchedToTheEndPaysOnceOneFrameLater) {
  Example& example = registeredFront();
  int paid = 0;
  int before = money();
  SenceManger::Instance().LoadRewardAd([&] { ++paid; });
  ASSERT_TRUE(engine->runUntil([&] { return showing(example); }, 5));
  EXPECT_TRUE(logged("GetShowEcpm: sdkName: network_a"));
  EXPECT_TRUE(logged("GetMultiBiddingEcpm: sdkName: network_b"));
  // The completion is logged a frame before the reward runs, hence 0 here and 1 after the next
  // frame.
  ASSERT_TRUE(runUntilLogged("rewardVideoAd complete on main thread: True"));
  EXPECT_EQ(paid, 0);
  engine->runFrames(1);
  EXPECT_EQ(paid, 1);
  // Two more seconds take the video past its close; the reward must not run a second time.
  engine->runFrames(20);
  EXPECT_EQ(paid, 1);
  EXPECT_EQ(money(), before) << "no default grant on top";
  EXPECT_TRUE(logged("OnRewardArrived verify:True rewardType:0"));
  EXPECT_EQ(status(example), "rewardVideoAd close");
  EXPECT_FALSE(example.rewardAd) << "disposed and cleared at the close";
}

TEST_F(ExampleTest, TheVideoRunsWhileTheGameStandsStill) {
  registeredFront();
  int paid = 0;
  engine::Time::setTimeScale(0);
  SenceManger::Instance().LoadRewardAd([&] { ++paid; });
  // Both the video and the payment have to advance without game time, as the result panel asks for
  // videos while the scale is 0.
  EXPECT_TRUE(engine->runUntil([&] { return paid == 1; }, 30));
}

TEST_F(ExampleTest, AnEarlyCloseOrALoadErrorPaysNothingAndTheRewardStaysPending) {
  struct Case {
    const char* name;
    int loadError;
    const char* status;
    std::vector<std::string> tips;  // a failed load is told in words, not only in the status
  };
  for (const Case& c :
       {Case{"closed early", 0, "rewardVideoAd close", {}},
        Case{"load error", 50001, "OnRewardError: no fill", {ExampleRewardAd::kLoadFailedTip}}}) {
    SCOPED_TRACE(c.name);
    // Code 0 lets the load succeed, so the first case can get as far as closing the video.
    engine::Settings::set("ads.loadErrorCode", c.loadError);
    engine::Settings::set("ads.loadErrorMessage", "no fill");
    Example& example = registeredFront();
    TipLog tips;
    int paid = 0;
    int before = money();
    SenceManger::Instance().LoadRewardAd([&] { ++paid; });
    engine->runFrames(2);
    if (c.loadError == 0) {
      ASSERT_TRUE(showing(example));
      // Pressed after two frames, long before the one-second video would complete.
      tap(example.rewardAd->overlay()->closeButton().gameObject());
      EXPECT_TRUE(logged("rewardVideoAd skip on main thread: True"));
    }
    engine->runFrames(30);
    EXPECT_EQ(status(example), c.status);
    EXPECT_EQ(tips.tips, c.tips);
    EXPECT_EQ(paid, 0);
    EXPECT_EQ(money(), before);
    // Neither ending discards the callback: paid goes from 0 to 1 here without a new request.
    SenceManger::Instance().OnVideoComplete();  // a later completion runs it
    engine->runFrames(1);
    EXPECT_EQ(paid, 1);
    // The next case registers a front of its own, so this one is destroyed and given a frame to
    // go.
    engine::GameObject::destroy(example.gameObject());
    engine->runFrames(1);
  }
}

TEST_F(ExampleTest, ASecondVideoPaysTheDefaultGrant) {
  engine::Settings::set("ads.secondVideo", true);
  Example& example = registeredFront();
  int paid = 0;
  int before = money();
  SenceManger::Instance().LoadRewardAd([&] { ++paid; });
  ASSERT_TRUE(runUntilLogged("rewardVideoAd complete on main thread"));
  engine->runFrames(1);
  EXPECT_EQ(paid, 1);
  ASSERT_TRUE(example.rewardAd && example.rewardAd->playingSecondVideo());
  EXPECT_EQ(status(example), "Callback --> 第 0 次再看 rewardPlayAgain show");
  EXPECT_EQ(Example::MNextPlayAgainCount, 1);
  TipLog tips;
  // The leading \"again\" matters: without it the search would find the first video's line, which
  // is already in the log.
  ASSERT_TRUE(runUntilLogged("again rewardVideoAd complete on main thread: True"));
  engine->runFrames(1);
  EXPECT_EQ(paid, 1);
  // The first video used up the callback, so the second has nothing pending and falls back to the
  // default grant.
  EXPECT_EQ(money(), before + 5000);
  EXPECT_EQ(tips.tips, std::vector<std::string>{"获得5000灵石！"});
  EXPECT_FALSE(example.rewardAd);
}

TEST_F(ExampleTest, ANewRequestDisposesTheStoredVideoFirst) {
  Example& example = registeredFront();
  example.LoadRewardAd();
  ASSERT_TRUE(engine->runUntil([&] { return showing(example); }, 5));
  // This extra reference keeps the old video alive after the front lets go of it, so its disposed
  // state can still be checked.
  std::shared_ptr<engine::RewardVideoAd> first = example.rewardAd;
  example.LoadRewardAd();
  EXPECT_TRUE(first->disposed());
  EXPECT_FALSE(first->overlay());
  // Empty until the new load answers, so the old video cannot be shown in its place.
  EXPECT_FALSE(example.rewardAd);
  ASSERT_TRUE(engine->runUntil([&] { return showing(example); }, 5));
  EXPECT_NE(example.rewardAd, first);
}

TEST_F(ExampleTest, ShowWithoutAVideoAsksForALoad) {
  Example& example = registeredFront();
  example.ShowRewardAd();
  EXPECT_EQ(status(example), "请先加载广告");
  EXPECT_TRUE(logged("[error] [RewardAd] 请先加载广告"));
}

TEST_F(ExampleTest, TheStatusLineIsWrittenOnTheMainThreadOnly) {
  Example& example = registeredFront();
  ExampleRewardAd::RewardAdInteractionListener listener(example);
  listener.onVideoSkip();
  EXPECT_EQ(status(example), "rewardVideoAd skip");
  // The same listener called from another thread still logs but must leave the status text alone.
  // The join ensures the callback has finished before the checks.
  std::thread sdk([&] { listener.onVideoError(); });
  sdk.join();
  EXPECT_TRUE(logged("rewardVideoAd error on main thread: False"));
  EXPECT_EQ(status(example), "rewardVideoAd skip");
}

TEST(PlayAgainController, OffersCoinsCountedByTheNextPlay) {
  ExampleRewardAd::RewardAdPlayAgainController controller;
  engine::PlayAgainController::Answer answer;
  controller.getPlayAgainCondition(
      2, [&](const engine::PlayAgainController::Answer& a) { answer = a; });
  EXPECT_TRUE(answer.isAgain);
  EXPECT_EQ(answer.rewardName, "金币");
  EXPECT_EQ(answer.rewardCount, "2个");
  EXPECT_EQ(Example::MNextPlayAgainCount, 2);
  // A null answer callback is accepted, and the count is stored all the same.
  controller.getPlayAgainCondition(3, nullptr);
  EXPECT_EQ(Example::MNextPlayAgainCount, 3);
}

TEST_F(ExampleTest, TheLobbySceneCarriesOneFrontThatOutlivesTheRun) {
  AssetOverlay overlay;
  overlay.write("Prefabs/UI/LoginPanel.json",
                R"({ "components": [ { "type": "RectTransform" }, { "type": "LoginPanel" } ] })");
  auto front = [] { return engine::Ref<Example>(SenceManger::Instance().ADExample.as<Example>()); };
  engine->loadScene("Scenes/Main");
  engine->runFrames(2);
  engine::AdSdk::waitUntilStarted();
  engine->runFrames(1);
  // The Ref does not keep the front alive; it turns false once the object is destroyed, which the
  // checks below rely on.
  engine::Ref<Example> first = front();
  ASSERT_TRUE(first);
  ASSERT_TRUE(first->information);
  EXPECT_EQ(first->information->gameObject().name(), "information");
  EXPECT_EQ(first->information->transform().parent(), &first->transform());

  engine->loadScene("Scenes/Map/Demo_Scene_Field");
  engine->runFrames(2);
  EXPECT_TRUE(first) << "a video of the run still reaches the front";

  engine->loadScene("Scenes/Main");
  engine->runFrames(2);
  engine::AdSdk::waitUntilStarted();
  engine->runFrames(2);
  // Returning to the lobby scene brings a new front, which takes over the registration from the
  // one that survived the run.
  ASSERT_TRUE(front());
  EXPECT_NE(front().get(), first.get());
  EXPECT_FALSE(first) << "the front it replaced is gone";
}
