/*
 * Checks the money balance and the reward that follows a finished video. MinusMoney() and
 * AddMoney() save a changed balance and announce it; the fixture counts the announcements and
 * reads the saved value back. A reward is first registered with LoadRewardAd(), then
 * OnVideoComplete() reports the end of the video, from whichever thread, and the reward itself
 * runs later inside a frame. The tests therefore run frames before they look for its effect.
 */
#include <gtest/gtest.h>

#include <limits>
#include <thread>

#include "engine/tasks/Routines.h"
#include "game/data/ConfigManger.h"
#include "game/flow/SenceManger.h"
#include "game/foundation/MessageManager.h"
#include "game/online/TimeManager.h"
#include "tests/game/support/GameFixture.h"

namespace {

class StoneBalance : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    engine::GameObject::create("Clock").addComponent<TimeManager>();
    ConfigManger::Instance().ReadJson("money");
    MessageManager::Instance().OnUpdateCurrencyMessageHandler.subscribe(this, &StoneBalance::Count);
  }
  void TearDown() override {
    // The handler belongs to a singleton and holds a pointer to this fixture, so it has to be
    // released before the fixture goes.
    MessageManager::Instance().OnUpdateCurrencyMessageHandler.unsubscribe(this,
                                                                          &StoneBalance::Count);
    GameFixture::TearDown();
  }
  void Count() { ++currencyMessages; }
  // Gives the live balance by reference. Writing through it neither saves nor announces, so a test
  // can set a starting value without disturbing the message count.
  int& money() { return ConfigManger::Instance().UserData.CurMoney; }
  // Reads the stored data over the balance in memory, so a change that was never saved is lost
  // here and shows up as a wrong value.
  int savedMoney() {
    ConfigManger::Instance().ReadJson("money");
    return money();
  }
  int currencyMessages = 0;
};

// Reports a completed video from inside a frame's update, on this thread or another.
class CompletionInUpdate : public engine::Component {
  ENGINE_COMPONENT(CompletionInUpdate)
 public:
  bool armed = false;
  bool fromAnotherThread = false;

 protected:
  void update() override {
    if (!armed)
      return;
    // Disarmed before reporting, so one arming gives one completion.
    armed = false;
    if (fromAnotherThread) {
      std::thread sdk([] { SenceManger::Instance().OnVideoComplete(); });
      // Joining here keeps the other thread's call within this frame's update.
      sdk.join();
    } else {
      SenceManger::Instance().OnVideoComplete();
    }
  }
};

engine::Routine CompleteAtTheRoutineStep() {
  co_await engine::nextFrame();
  SenceManger::Instance().OnVideoComplete();
}

}  // namespace

TEST_F(StoneBalance, TheRewardRunsInTheNextFrameWhereverTheCompletionComesFrom) {
  enum class From {
    BetweenFrames,
    AnotherThreadBetweenFrames,
    Update,
    AnotherThreadInUpdate,
    RoutineStep
  };
  auto& probe = engine::GameObject::create("Probe").addComponent<CompletionInUpdate>();
  engine->runFrames(1);
  for (From from : {From::BetweenFrames, From::AnotherThreadBetweenFrames, From::Update,
                    From::AnotherThreadInUpdate, From::RoutineStep}) {
    SCOPED_TRACE(static_cast<int>(from));
    int paid = 0;
    // The reward refers to a counter local to this pass of the loop, so it has to run before the
    // pass ends, as the last check demands.
    SenceManger::Instance().LoadRewardAd([&] { ++paid; });
    switch (from) {
      case From::BetweenFrames:
        SenceManger::Instance().OnVideoComplete();
        break;
      case From::AnotherThreadBetweenFrames: {
        std::thread sdk([] { SenceManger::Instance().OnVideoComplete(); });
        sdk.join();
        break;
      }
      case From::Update:
      case From::AnotherThreadInUpdate:
        probe.armed = true;
        probe.fromAnotherThread = from == From::AnotherThreadInUpdate;
        engine->runFrames(1);  // the frame in which the video ends
        break;
      case From::RoutineStep:
        engine::Routines::start(CompleteAtTheRoutineStep());
        engine->runFrames(1);
        break;
    }
    // Even when the completion came inside the frame just run, the reward must wait for the next
    // one.
    EXPECT_EQ(paid, 0);
    engine->runFrames(1);
    EXPECT_EQ(paid, 1);
  }
}

TEST_F(StoneBalance, MinusMoneyRefusesWhenShortAndChangesNothing) {
  TipLog tips;
  money() = 999;
  ConfigManger::Instance().SaveJson();
  // One short of the price is refused; the next test shows that an exact match is accepted and
  // leaves 0.
  EXPECT_FALSE(SenceManger::Instance().MinusMoney(1000));
  EXPECT_EQ(money(), 999);
  EXPECT_EQ(currencyMessages, 0);
  EXPECT_EQ(tips.tips, std::vector<std::string>{"灵石不足"});  // no server time yet
}

TEST_F(StoneBalance, MinusAndAddSaveAndAnnounce) {
  money() = 1000;
  EXPECT_TRUE(SenceManger::Instance().MinusMoney(1000));
  EXPECT_EQ(savedMoney(), 0);
  EXPECT_EQ(currencyMessages, 1);
  SenceManger::Instance().AddMoney(0);
  // Adding nothing still sends a message.
  EXPECT_EQ(currencyMessages, 2);
  SenceManger::Instance().AddMoney(250);
  EXPECT_EQ(savedMoney(), 250);
}

TEST_F(StoneBalance, AddMoneySaturatesAtTheIntegerLimit) {
  money() = std::numeric_limits<int>::max() - 10;
  // The plain sum would pass the largest int, and signed overflow is undefined, so the balance has
  // to stop at the limit.
  SenceManger::Instance().AddMoney(5000);
  EXPECT_EQ(money(), std::numeric_limits<int>::max());
  EXPECT_EQ(savedMoney(), std::numeric_limits<int>::max());
  SenceManger::Instance().AddMoney(std::numeric_limits<int>::max());
  EXPECT_EQ(savedMoney(), std::numeric_limits<int>::max());
  EXPECT_EQ(currencyMessages, 2);
}

TEST_F(StoneBalance, OnlyTheLatestPendingRewardRunsOneFrameLater) {
  std::vector<int> ran;
  SenceManger& flow = SenceManger::Instance();
  flow.LoadRewardAd([&] { ran.push_back(1); });
  flow.LoadRewardAd([&] { ran.push_back(2); });
  std::thread sdk([&] { flow.OnVideoComplete(); });
  sdk.join();
  EXPECT_TRUE(ran.empty());
  engine->runFrames(3);
  // The second registration replaced the first, which is dropped without running.
  EXPECT_EQ(ran, std::vector<int>{2});
  // Nothing pending now: the default grant.
  TipLog tips;
  int before = money();
  flow.OnVideoComplete();
  engine->runFrames(3);
  EXPECT_EQ(ran.size(), 1u);
  EXPECT_EQ(money(), before + 5000);
  EXPECT_EQ(savedMoney(), before + 5000);
  EXPECT_EQ(tips.tips, std::vector<std::string>{"获得5000灵石！"});
}

TEST_F(StoneBalance, AFailingRewardStaysPending) {
  int calls = 0;
  SenceManger& flow = SenceManger::Instance();
  flow.LoadRewardAd([&] {
    if (++calls == 1)
      throw std::runtime_error("reward failed");
  });
  flow.OnVideoComplete();
  engine->runFrames(3);
  flow.OnVideoComplete();
  engine->runFrames(3);
  // The first call throws, and the reward has to survive that: if it were dropped, the second
  // completion would find nothing to run and the count would stay at 1.
  EXPECT_EQ(calls, 2);
}

TEST(ExpandedPoint, FollowsTheHeadingSectors) {
  struct Case {
    engine::Vec3 end, expected;
  };
  // The offset is picked by heading and is not a plain quarter turn: with distance 3, north gives
  // (3, 0, 0), but east gives (3, 0, -3) and west (3, 0, 3), both longer than 3.
  for (Case c : {Case{{0, 0, 10}, {3, 0, 0}}, Case{{10, 0, 0}, {3, 0, -3}},
                 Case{{-10, 0, 0}, {3, 0, 3}}, Case{{0, 0, -10}, {-3, 0, 0}}}) {
    EXPECT_EQ(SenceManger::CalculateExpandedPoint({0, 0, 0}, c.end, 3), c.expected);
  }
}
