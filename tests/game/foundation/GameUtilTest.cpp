/*
 * Exercises GameUtil's panel openers with and without server time, and its ray query against the
 * ground. A fake HTTP responder feeds TimeManager, and the online flag decides whether it answers
 * with a date or an error. Tests start offline, and fetchTime switches the flag and runs the
 * engine until the time has arrived. The openers then act on UIManager and on the player data held
 * by ConfigManger.
 */
#include <gtest/gtest.h>

#include "engine/core/Settings.h"
#include "engine/net/Http.h"
#include "engine/physics/BoxCollider.h"
#include "game/data/ConfigManger.h"
#include "game/foundation/GameUtil.h"
#include "game/foundation/UIManager.h"
#include "game/menus/AddMoneyPanel.h"
#include "game/online/TimeManager.h"
#include "tests/game/support/GameFixture.h"

namespace {

class GameUtilTest : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    // The flag is read at each request, so a test can go online after TimeManager has already met
    // failures.
    engine::Http::setResponder([this](const std::string&) {
      engine::HttpResponse r;
      if (online) {
        r.status = 200;
        r.headers["DATE"] = "Fri, 18 Dec 2026 08:00:00 GMT";
      } else {
        r.error = "offline";
      }
      return r;
    });
    engine::GameObject::create("Clock").addComponent<TimeManager>();
  }
  void TearDown() override {
    // The responder captures this fixture, so it is removed before the fixture goes away.
    engine::Http::setResponder(nullptr);
    GameFixture::TearDown();
  }
  void fetchTime() {
    online = true;
    engine->runUntil([] { return TimeManager::Current().IsGetServerTime(false); }, 20 * 60);
  }
  bool online = false;
};

}  // namespace

TEST_F(GameUtilTest, WithoutServerTimeEachOpenerGivesItsOwnTip) {
  // Gives TimeManager frames to run in while the responder still reports "offline", so no server
  // time is known below.
  engine->runFrames(2);
  TipLog tips;
  GameUtil::ShowAddMoney(true);
  EXPECT_EQ(tips.tips, std::vector<std::string>{"灵石不足"});
  tips.tips.clear();
  // The argument selects the tip: true reports too few 灵石, false reports that the server time
  // could not be fetched.
  GameUtil::ShowAddMoney(false);
  EXPECT_EQ(tips.tips, std::vector<std::string>{"获取服务器时间失败，请稍后在试"});
  GameUtil::ShowOnHookPanel();
  EXPECT_TRUE(UIManager::Instance().panelDict.empty());
}

TEST_F(GameUtilTest, WithServerTimeThePanelsOpenAndIdleIncomeIsStampedOnce) {
  ConfigManger::Instance().ReadJson("player");
  fetchTime();
  GameUtil::ShowAddMoney(true);
  GameUtil::ShowAddMoney(false);
  // Two openings leave one entry, because the second call reuses the registered panel.
  EXPECT_EQ(UIManager::Instance().panelDict.size(), 1u);
  EXPECT_NE(UIManager::Instance().GetPanel<AddMoneyPanel>(), nullptr);

  // A value of zero or less means not yet stamped; the first ShowOnHookPanel call fills it in.
  ASSERT_LE(ConfigManger::Instance().UserData.OnHookTime, 0);
  GameUtil::ShowOnHookPanel();
  std::int64_t stamp = ConfigManger::Instance().UserData.OnHookTime;
  EXPECT_EQ(stamp, TimeManager::Current().GetServerTime());
  // Moves the clock on by 30 so that a second stamp would differ from the first and be noticed.
  engine->clock().advanceRealTime(30);
  GameUtil::ShowOnHookPanel();
  EXPECT_EQ(ConfigManger::Instance().UserData.OnHookTime, stamp);
  // Wiping the value in memory means the number read back can only come from what was saved.
  ConfigManger::Instance().UserData.OnHookTime = 0;
  ConfigManger::Instance().ReadJson("player");  // the stamp was saved
  EXPECT_EQ(ConfigManger::Instance().UserData.OnHookTime, stamp);
}

TEST_F(GameUtilTest, RayCollisionPointTakesTheGroundHeight) {
  auto& ground = engine::GameObject::create("Ground");
  ground.transform().setPosition({0, 1, 0});
  ground.addComponent<engine::BoxCollider>().setSize({100, 2, 100});
  engine->runFrames(2);
  // The box is centred at y = 1 and 2 high, so its top is at 1 + 1 = 2. From y = 100 that is 98
  // down, within the 200 allowed.
  EXPECT_EQ(GameUtil::GetRayCollisionPoint({5, 100, 7}, {0, -1, 0}, 200, ~0),
            (engine::Vec3{5, 2, 7}));
  // A length of 50 ends at y = 50, above the box, and a miss returns the ray's origin.
  EXPECT_EQ(GameUtil::GetRayCollisionPoint({5, 100, 7}, {0, -1, 0}, 50, ~0),
            (engine::Vec3{5, 100, 7}));
}
