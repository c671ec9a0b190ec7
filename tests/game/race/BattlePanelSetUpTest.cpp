/*
 * Checks what BattlePanel sets up when a run starts and how its buttons behave during the run. The
 * first test writes hero, weapon and map levels into the shared configuration, enters a run,
 * compares the panel's values and visible groups, and returns to the lobby before the next case.
 * The others cover the dash cooldown, the lane and quality buttons, and the deceleration
 * indicator.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/ui/Image.h"
#include "game/data/ConfigManger.h"
#include "game/foundation/AudioManager.h"
#include "game/race/Empty4Raycast.h"
#include "tests/game/race/RaceFixture.h"

using racetest::RaceFixture;

namespace {

// One set of inputs, down to weaponLv, followed by the values the panel must show for them.
struct StatCase {
  const char* what;
  int mode;
  int mapLevel;
  float heroStats[4];  // hero stats 101..104
  int weaponId;
  int weaponLv;
  float speed, dash, dashTime, powerMax, range, lingli, lingshi;
};

}  // namespace

// Fresh hero and sword 1 (first stat pair [201, 5] at level 1: 201 = 6); stats are
// hundredths; only Task runs scale the speeds by the map level.
TEST_F(RaceFixture, StatBonusesAndTaskScalingPerMode) {
  // The third case shows each hero stat at work: 200 lifts the maximum power from 100 to 102, 50
  // the speed from 12 to 12.5, 100 the dash from 50 to 51, and 25 the dash time from 0.5 to 0.75.
  // In the second case map level 3 multiplies both speeds by 1.3. Sword 1 adds its 6 hundredths to
  // lingli, giving 20.06; sword 3 leaves that at 20 and widens the range to 10.12 instead.
  const StatCase cases[] = {
      {"fresh Exploration", 1, 0, {0, 0, 0, 0}, 1, 1, 12, 50, 0.5f, 100, 10, 20.06f, 30},
      {"Task level 3",
       3,
       3,
       {0, 50, 100, 0},
       1,
       1,
       12.5f * 1.3f,
       51 * 1.3f,
       0.5f,
       100,
       10,
       20.06f,
       30},
      {"Competition level 3, sword 3 at level 2",
       2,
       3,
       {200, 50, 100, 25},
       3,
       2,
       12.5f,
       51,
       0.75f,
       102,
       10.12f,
       20,
       30},
  };
  for (const StatCase& c : cases) {
    SCOPED_TRACE(c.what);
    ConfigManger& config = ConfigManger::Instance();
    HeroData& hero = *config.GetHeroData(1);
    hero.Property_1 = static_cast<int>(c.heroStats[0]);
    hero.Property_2 = static_cast<int>(c.heroStats[1]);
    hero.Property_3 = static_cast<int>(c.heroStats[2]);
    hero.Property_4 = static_cast<int>(c.heroStats[3]);
    if (!config.IsUnlockWeapon(c.weaponId))
      config.UnlockWeaponData(c.weaponId);
    // The call takes a change, not a target, and levels carry over from case to case. Adding
    // target minus current lands on the target: from level 1 to level 2 it adds 1. The map level
    // below is set the same way.
    config.AddWeaponLv(c.weaponId, c.weaponLv - config.GetWeaponLv(c.weaponId));
    config.UserData.CurWeaponID = c.weaponId;
    config.UserData.CurMapID = 1;
    config.SetCurMapLv(c.mode, c.mapLevel - config.GetCurMapLv(c.mode));
    enterRun(c.mode);
    BattlePanel& p = panel();
    EXPECT_FLOAT_EQ(p._speed, c.speed);
    EXPECT_FLOAT_EQ(p.addSpeedMax, c.dash);
    EXPECT_FLOAT_EQ(p._addSpeedTimeMax, c.dashTime);
    EXPECT_FLOAT_EQ(p.linliTimeMax(), c.powerMax);
    EXPECT_NEAR(p.linliTime(), c.powerMax, 0.1f);  // the frames until the loading screen went
    EXPECT_FLOAT_EQ(p.adsorptionRange(), c.range);
    EXPECT_FLOAT_EQ(p.additionLingli(), c.lingli);
    EXPECT_FLOAT_EQ(p.additionLingshi(), c.lingshi);

    // The HUD groups of the mode.
    EXPECT_EQ(p.RankingRoot->activeSelf(), c.mode == 2);
    EXPECT_EQ(p.TaskRoot->activeSelf(), c.mode == 3);
    EXPECT_EQ(p.TaskKeyboard->activeSelf(), c.mode == 3);
    // Task runs are steered by lane buttons, so the joystick and the dash button are hidden there.
    EXPECT_EQ(p.JoyStickObj->gameObject().activeSelf(), c.mode != 3);
    EXPECT_EQ(control("BattlePanel", "BtnSkill").activeSelf(), c.mode != 3);
    EXPECT_FALSE(p.E4Decelerate->gameObject().activeSelf());
    EXPECT_EQ(text("TxtQuality"), "高性能");
    if (c.mode == 3) {
      EXPECT_EQ(text("TxtTaskItemCount"), "0/100");
      EXPECT_EQ(flow().NeedTaskItemCount, 100);
    }
    EXPECT_EQ(p.attitude().x, 0.0f);
    // The panel's yaw must start from the sword's own, or the first steering step would make the
    // sword jump to another heading.
    EXPECT_NEAR(p.attitude().y, flow().WeaponRB->transform().localEulerAngles().y, 1e-3);
    EXPECT_TRUE(flow().DashAction && flow().MoveEndPos);

    flow().Start = false;
    flow().EndGame();
    // The next case changes the shared configuration and enters a new run, so this one must be
    // back in the lobby first. A timeout here ends the whole test, not just the case.
    ASSERT_TRUE(engine->runUntil(
        [&] { return panelOpen("LobbyPanel") && !panelOpen("LoadingPanel"); }, 200));
    EXPECT_FALSE(flow().DashAction);  // the panel that installed it is gone
  }
}

TEST_F(RaceFixture, DashButtonCoolsDownForFourSecondsOfGameTime) {
  enterRun(1);
  BattlePanel& p = panel();
  auto& cd = *p.GetControl<engine::ui::Image>("SkillCD");
  engine::AudioSource* dash = nullptr;
  click("BattlePanel", "BtnSkill");
  dash = AudioManager::Current().SourceOf("addSpeed");
  ASSERT_NE(dash, nullptr);
  EXPECT_EQ(dash->playCount(), 1);
  EXPECT_FLOAT_EQ(p.skillCD(), 4.0f);
  // The fill starts near 1 and drains to 0 as the cooldown passes.
  EXPECT_GT(cd.fillAmount(), 0.9f);
  engine->runFrames(30);
  click("BattlePanel", "BtnSkill");  // still cooling: only the click sound
  EXPECT_EQ(dash->playCount(), 1);

  // Paused, the cooldown display stands still.
  click("BattlePanel", "BtnPause");
  ASSERT_TRUE(panelOpen("PausePanel"));
  EXPECT_EQ(engine::Time::timeScale(), 0.0f);
  // Taken after the pause has begun, so the comparison below covers paused frames alone.
  const float during = cd.fillAmount();
  engine->runFrames(200);
  EXPECT_FLOAT_EQ(cd.fillAmount(), during);
  // The value still reads 4 although 30 frames ran before the pause. Progress shows in the fill,
  // and a value below zero means the dash is ready again.
  EXPECT_FLOAT_EQ(p.skillCD(), 4.0f);
  click("PausePanel", "BtnContinue");
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
  EXPECT_FALSE(panelOpen("PausePanel"));

  ASSERT_TRUE(engine->runUntil([&] { return p.skillCD() < 0.0f; }, 30 * 4));
  EXPECT_EQ(cd.fillAmount(), 0.0f);
  click("BattlePanel", "BtnSkill");
  EXPECT_EQ(dash->playCount(), 2);
}

TEST_F(RaceFixture, LaneAndQualityButtonsAndTheClickSound) {
  enterRun(3);
  BattlePanel& p = panel();
  auto clicks = [&] { return AudioManager::Current().SourceOf("Button")->playCount(); };
  EXPECT_EQ(p.taskLineIndex(), 2);
  click("BattlePanel", "BtnLeft");
  // Read after the first click, so the next one must add exactly one, even though it changes no
  // lane.
  const int first = clicks();
  click("BattlePanel", "BtnLeft");
  EXPECT_EQ(p.taskLineIndex(), 1);  // never below lane 1
  EXPECT_EQ(clicks(), first + 1);
  click("BattlePanel", "BtnRight");
  click("BattlePanel", "BtnRight");
  click("BattlePanel", "BtnRight");
  // From lane 1, three clicks give 2, 3 and 3 again: the right side is limited too.
  EXPECT_EQ(p.taskLineIndex(), 3);

  // The button is a two-way switch: level 2 drops to 0, and the other levels tried, 1 included, go
  // to 2.
  struct {
    int from, to;
    const char* label;
  } quality[] = {{2, 0, "低性能"}, {1, 2, "高性能"}, {0, 2, "高性能"}};
  for (const auto& q : quality) {
    engine::QualitySettings::setLevel(q.from);
    click("BattlePanel", "BtnQuality");
    EXPECT_EQ(engine::QualitySettings::level(), q.to);
    EXPECT_EQ(text("TxtQuality"), q.label);
  }
}

TEST_F(RaceFixture, TheDecelerateAreaStaysOffAndItsHandlersShowTheIndicator) {
  enterRun(1);
  Empty4Raycast& area = *panel().E4Decelerate;
  EXPECT_FALSE(area.gameObject().activeInHierarchy());
  auto& indicator = *panel().GetControl<engine::ui::Image>("DecelerateState");
  engine::ui::PointerEventData event;
  // The area is inactive, so the handlers are called directly instead of through a pointer click.
  area.onPointerDown(event);
  EXPECT_TRUE(indicator.gameObject().activeSelf());
  area.onPointerUp(event);
  EXPECT_FALSE(indicator.gameObject().activeSelf());
}
