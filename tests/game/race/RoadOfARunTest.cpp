#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/MathUtil.h"
#include "game/race/HiddenWeapon.h"
#include "game/race/NPCAI.h"
#include "tests/game/race/RaceFixture.h"

using engine::Vec2;
using engine::Vec3;

namespace {

// Whole runs on map 1 as a player plays them: the stick and the buttons of the
// real race panel, from the lobby's way in to the result panel and home again.
class RoadOfARun : public racetest::RaceFixture {
 protected:
  void SetUp() override {
    RaceFixture::SetUp();
    moneyBefore = ConfigManger::Instance().UserData.CurMoney;
  }

  // Steers the sword toward a point: the yaw error is closed within a step when it
  // can be, and the pitch aims at the point's height (climbs are three times as steep).
  Vec2 steerToward(Vec3 target) {
    BattlePanel& p = panel();
    Vec3 o = swordAt();
    Vec3 d = target - o;
    float horizontal = std::sqrt(d.x * d.x + d.z * d.z);
    float yaw = std::atan2(d.x, d.z) * engine::kRad2Deg;
    float yawError = engine::wrapAngle(yaw - p.attitude().y);
    float pitch =
        engine::clamp(-std::atan2(d.y, 3.0f * horizontal) * engine::kRad2Deg, -20.0f, 20.0f);
    return {engine::clamp(yawError / p.JoyStickSpeedY, -1.0f, 1.0f),
            engine::clamp((p.attitude().x - pitch) / p.JoyStickSpeedX, -1.0f, 1.0f)};
  }

  void reviveByVideo() {
    ASSERT_TRUE(engine->runUntil([&] { return panelOpen("ResurrectionPanel"); }, 70));
    click("ResurrectionPanel", "BtnResurrection");
    EXPECT_TRUE(panelOpen("ResurrectionPanel"));  // until the video has been watched
    flow().OnVideoComplete();
    engine->runFrames(2);
    EXPECT_FALSE(panel().dead());
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
  }

  // The result panel's close: paid, saved, and back in the lobby.
  void closeResultAndGoHome() {
    ASSERT_TRUE(panelOpen("SettlementPanel"));
    EXPECT_FALSE(flow().Start);
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    engine->runFrames(1);  // the result panel's first frame adds the mode's reward
    EXPECT_GE(flow().AddStone, static_cast<int>(std::floor(panel().linshi())));
    const int earned = flow().AddStone;
    click("SettlementPanel", "BtnClose");
    ASSERT_TRUE(engine->runUntil(
        [&] { return panelOpen("LobbyPanel") && !panelOpen("LoadingPanel"); }, 200));
    EXPECT_EQ(engine->world().activeScene().path(), "Scenes/Main");
    EXPECT_FALSE(panelOpen("BattlePanel"));
    EXPECT_EQ(ConfigManger::Instance().UserData.CurMoney, moneyBefore + earned);
    ConfigManger::Instance().ReadJson("race");  // what the save file holds
    EXPECT_EQ(ConfigManger::Instance().UserData.CurMoney, moneyBefore + earned);
  }

  int moneyBefore = 0;
};

}  // namespace

TEST_F(RoadOfARun, ExplorationEndsBySpiritPowerAfterOneRevive) {
  // A hero whose spirit power lasts 20 seconds (stat 101 at -80 points), to keep it short.
  ConfigManger::Instance().GetHeroData(1)->Property_1 = -8000;
  enterRun(1);
  BattlePanel& p = panel();
  ASSERT_FLOAT_EQ(p.linliTimeMax(), 20.0f);
  // Up and round: through the stones of the low field, then into the empty sky.
  holdStick({0.15f, 1.0f});
  ASSERT_TRUE(engine->runUntil([&] { return p.dead(); }, 30 * 200));
  EXPECT_EQ(engine::Time::timeScale(), 0.0f);
  const float firstRun = flow().GameTime;
  EXPECT_GE(firstRun, 19.0f);
  EXPECT_GT(swordAt().y, 200.0f);
  releaseStick();
  reviveByVideo();
  EXPECT_EQ(flow().DeadCount, 1);

  holdStick({0.15f, 1.0f});
  ASSERT_TRUE(engine->runUntil([&] { return p.dead(); }, 30 * 30));
  EXPECT_NEAR(flow().GameTime - firstRun, p.linliTimeMax(), 0.2f);  // full power after the revive
  releaseStick();
  ASSERT_TRUE(engine->runUntil([&] { return panelOpen("SettlementPanel"); }, 70));
  EXPECT_FALSE(panelOpen("ResurrectionPanel"));
  EXPECT_FALSE(flow().ReachEndPos);
  EXPECT_GT(p.linshi(), 0.0f);
  closeResultAndGoHome();
}

TEST_F(RoadOfARun, CompetitionIsFlownAlongTheRouteToTheEnd) {
  enterRun(2);
  const engine::LineRenderer& route = *flow().MainLine;
  int next = 1;
  ASSERT_TRUE(engine->runUntil(
      [&] {
        if (!flow().Start)
          return true;
        Vec3 target = route.getPosition(next);
        Vec3 gap = target - swordAt();
        if (next + 1 < route.positionCount() && std::hypot(gap.x, gap.z) < 10.0f)
          target = route.getPosition(++next);
        holdStick(steerToward(target));
        return false;
      },
      30 * 120));
  releaseStick();
  EXPECT_TRUE(flow().ReachEndPos);
  EXPECT_EQ(next, route.positionCount() - 1);
  // The place at the end: 1, and 1 more for each rival that has finished or is nearer.
  Vec3 end = route.getPosition(route.positionCount() - 1);
  float mine = Vec3::distance(swordAt(), end);
  int place = 1;
  for (const auto& rival : flow().NPCAIList) {
    if (rival->Ranking > 0 || Vec3::distance(rival->transform().position(), end) < mine)
      ++place;
  }
  EXPECT_EQ(flow().Ranking, place);
  EXPECT_EQ(text("TxtRanking"), std::to_string(place) + "/3");
  closeResultAndGoHome();
}

TEST_F(RoadOfARun, TaskIsRiddenToTheEndOfTheRailChangingLanes) {
  enterRun(3);
  BattlePanel& p = panel();
  ASSERT_FALSE(flow().HideWeaponList.empty());
  // The first hidden weapon is met on its own lane; every later one is dodged.
  engine::Ref<engine::Transform> first = flow().HideWeaponList.front();
  const int firstLane = first->gameObject().getComponent<HiddenWeapon>()->IndexLine;
  auto laneOf = [](const engine::Ref<engine::Transform>& t) {
    return t->gameObject().getComponent<HiddenWeapon>()->IndexLine;
  };
  auto moveTo = [&](int lane) {
    while (p.taskLineIndex() < lane)
      click("BattlePanel", "BtnRight");
    while (p.taskLineIndex() > lane)
      click("BattlePanel", "BtnLeft");
  };
  moveTo(firstLane);
  ASSERT_TRUE(engine->runUntil([&] { return p.dead(); }, 30 * 30));
  engine->runFrames(1);
  EXPECT_FALSE(first);
  EXPECT_EQ(p.taskLineIndex(), firstLane);
  reviveByVideo();

  // Onto the lane of the next weapon, to dodge it at the last moment.
  ASSERT_FALSE(flow().HideWeaponList.empty());
  moveTo(laneOf(flow().HideWeaponList.front()));
  int changes = 0;
  int counted = flow().CurTaskItemCount;
  ASSERT_TRUE(engine->runUntil(
      [&] {
        if (!flow().Start)
          return true;
        EXPECT_FALSE(p.dead());
        EXPECT_GE(flow().CurTaskItemCount, counted);
        counted = flow().CurTaskItemCount;
        for (const auto& weapon : flow().HideWeaponList) {
          if (Vec3::distance(weapon->position(), swordAt()) < 15.0f &&
              laneOf(weapon) == p.taskLineIndex()) {
            moveTo(p.taskLineIndex() == 2 ? 1 : 2);
            ++changes;
            break;
          }
        }
        return false;
      },
      30 * 60));
  EXPECT_GT(changes, 0);
  EXPECT_TRUE(flow().ReachEndPos);
  EXPECT_GT(flow().CurTaskItemCount, 0);
  EXPECT_EQ(text("TxtTaskItemCount"), std::to_string(flow().CurTaskItemCount) + "/100");
  closeResultAndGoHome();
}
