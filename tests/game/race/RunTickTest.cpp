/*
 * Steps a race on a bare map frame by frame and checks what a frame does to spirit power, stones,
 * pick-ups, hazards, the cloud look and the labels. After enterBare game time stands still, so a
 * test either lays things out around a sword that stays put, or sets time scale 1 and 50 frames a
 * second, which makes a frame last 0.02 s. Things are spawned into the flow's lists, because the
 * race works through those lists. A Ref turns false once its object is destroyed, which is how a
 * test sees that something was used up.
 */
#include <gtest/gtest.h>

#include "engine/render/MaterialLibrary.h"

#include "engine/audio/AudioSource.h"
#include "engine/ui/Image.h"
#include "game/foundation/AudioManager.h"
#include "game/race/HiddenWeapon.h"
#include "game/race/StoneItem.h"
#include "game/race/TaskItem.h"
#include "tests/game/race/RaceFixture.h"

using engine::Vec3;
using RunTick = racetest::RaceFixture;

namespace {

// A sound that has no source yet counts as zero plays, so a count can be taken before the sound is
// first heard and compared afterwards.
int playsOf(const std::string& sound) {
  engine::AudioSource* source = AudioManager::Current().SourceOf(sound);
  return source ? source->playCount() : 0;
}

}  // namespace

// Spirit power drains by one a second, so the rider dies after about 5000 frames of 0.02 s; the
// limit of 5050 leaves one second to spare.
TEST_F(RunTick, SpiritPowerLastsAHundredSecondsAndTheDeathFrameDoesNothingElse) {
  enterBare(1);
  engine::Time::setTimeScale(1.0f);
  engine->clock().setTargetFrameRate(50);
  BattlePanel& p = panel();
  ASSERT_TRUE(engine->runUntil([&] { return p.dead(); }, 50 * 101));
  const float gameTime = flow().GameTime;
  EXPECT_GT(gameTime, 99.9f);
  EXPECT_LT(gameTime, 100.0f);  // the death frame adds no time
  EXPECT_EQ(p.GetControl<engine::ui::Image>("SpiritualPower")->fillAmount(), 0.0f);
  // The label cuts the fraction off: a time between 99.9 and 100 is 99 whole seconds, shown as 1
  // minute 39 and not as 01:40.
  EXPECT_EQ(text("TxtTime"), "01:39");
  EXPECT_EQ(engine::Time::timeScale(), 0.0f);
  EXPECT_EQ(playsOf("Death"), 1);
  EXPECT_TRUE(flow().PlayerAnimator->getBool("Dead"));
  // With the time scale at 0 the death animation can only go on playing because the animator runs
  // on unscaled time.
  EXPECT_EQ(flow().PlayerAnimator->updateMode(), engine::AnimatorUpdateMode::UnscaledTime);
  engine->runFrames(10);
  EXPECT_EQ(flow().GameTime, gameTime);
}

TEST_F(RunTick, StonesCreditStonesAndSpiritPowerByModeAndMapLevel) {
  struct {
    int mode, level;
    bool big;
    float stones, power;
  } cases[] = {{1, 0, false, 30, 20},
               {1, 5, false, 45, 20},
               {1, 5, true, 450, 100},
               {2, 5, false, 30, 20},
               {3, 5, true, 300, 100}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << "mode " << c.mode << " level " << c.level << " big " << c.big);
    ConfigManger& config = ConfigManger::Instance();
    config.UserData.CurMapID = 1;
    // SetCurMapLv takes a change, not a level. Subtracting the current level lands on c.level
    // whatever the earlier cases left behind: with the level at 5 and 5 wanted, it passes 0.
    config.SetCurMapLv(c.mode, c.level - config.GetCurMapLv(c.mode));
    config.UserData.CurWeaponID = 2;            // its stat raises the stones, not the spirit power
    map.lane1 = {{-6, 50, 0}, {-6, 50, 2000}};  // a rail long enough for the wait
    map.main = {{0, 50, 0}, {0, 50, 2000}};
    map.lane3 = {{6, 50, 0}, {6, 50, 2000}};
    enterBare(c.mode);
    BattlePanel& p = panel();
    engine::Time::setTimeScale(1.0f);
    engine->clock().setTargetFrameRate(50);
    // About 70 of the 100 are left, so a small stone's 20 shows in full as 90, while a big stone's
    // 100 runs into the maximum.
    engine->runFrames(50 * 30);                   // 30 s of spirit power gone
    const float lingshi = 30.0f + 4.0f / 100.0f;  // sword 2 at level 1: 202 = 1 + 3
    auto& list = c.big ? flow().BigStoneItemList : flow().StoneItemList;
    engine::GameObject& stone =
        spawn(c.big ? "BigStoneItem" : "StoneItem", swordAt() + Vec3{0, 0, 5}, &list);
    engine::Ref<engine::GameObject> alive(stone);
    float before = p.linliTime();
    const int sounds = playsOf("Collect_1") + playsOf("Collect_2") + playsOf("Collect_3");
    engine->runFrames(1);
    EXPECT_TRUE(list.empty());  // handed to the stone, which now homes
    // The frame that destroys the stone also credits it, so the predicate keeps the spirit power
    // of the last check at which the stone was still alive.
    ASSERT_TRUE(engine->runUntil(
        [&] {
          if (!alive)
            return true;
          before = p.linliTime();
          return false;
        },
        50));
    // Only mode 1 pays by map level: level 5 gives 1.5, so a small stone is worth 30.04 * 1.5 =
    // 45.06 and a big one 450.6. In modes 2 and 3 the same level changes nothing.
    const float m = c.mode == 1 ? 1.0f + 0.1f * c.level : 1.0f;
    EXPECT_FLOAT_EQ(p.linshi(), (c.big ? 10 : 1) * lingshi * m);
    // The credit is capped first and the frame's 0.02 drained afterwards, so even a stone that
    // fills the gauge leaves it just under the maximum.
    EXPECT_NEAR(p.linliTime(), std::min(p.linliTimeMax(), before + c.power) - 0.02f, 1e-3f);
    // Which of the three sounds plays is left open; their sum must rise by exactly one.
    EXPECT_EQ(playsOf("Collect_1") + playsOf("Collect_2") + playsOf("Collect_3"), sounds + 1);
    EXPECT_TRUE(flow().Effect_Upgrades->activeSelf());
    // Each case has to end in the lobby with the loading panel gone, because the next one enters a
    // new run on the same engine.
    flow().Start = false;
    flow().EndGame();
    ASSERT_TRUE(engine->runUntil(
        [&] { return panelOpen("LobbyPanel") && !panelOpen("LoadingPanel"); }, 200));
  }
}

TEST_F(RunTick, TheMagnetHandsOverTheListedStonesStrictlyInReachAndKeepsTheRestInOrder) {
  enterBare(1);  // standing still: the sword stays where the stones were laid out
  const Vec3 at = swordAt();
  const float r = panel().adsorptionRange();
  auto& small = flow().StoneItemList;
  auto& big = flow().BigStoneItemList;
  auto stone = [&](const char* prefab, Vec3 offset,
                   std::vector<engine::Ref<engine::Transform>>* list) {
    return spawn(prefab, at + offset, list).getComponent<StoneItem>();
  };
  // Height counts in the distance: a stone 3 above the sword is taken, while a big one at r + 0.5
  // above it is left.
  StoneItem* drawn[] = {stone("StoneItem", {0, 0, r - 0.01f}, &small),
                        stone("StoneItem", {0, 3, 0}, &small),
                        stone("BigStoneItem", {-2, 0, 0}, &big)};
  // Its collider reaches into the magnet's sphere, its centre does not.
  StoneItem* justOut = stone("StoneItem", {r + 1.0f, 0, 0}, &small);
  StoneItem* far = stone("StoneItem", {0, 0, -3 * r}, &small);
  StoneItem* bigOut = stone("BigStoneItem", {0, r + 0.5f, 0}, &big);
  // Well within reach and still left alone, because the magnet goes through the lists and not
  // through whatever is near.
  StoneItem* unlisted = stone("StoneItem", {1, 0, 0}, nullptr);  // as the egg's stones are
  engine->runFrames(1);

  for (StoneItem* s : drawn) {
    EXPECT_EQ(s->Track.get(), &flow().WeaponRB->transform());
    EXPECT_TRUE(s->AddCurrencyAction);
  }
  for (StoneItem* s : {justOut, far, bigOut, unlisted})
    EXPECT_FALSE(s->Track);
  // Taken stones leave their list in the same frame, and removing them must not shuffle the
  // others: justOut was added before far and stays before it.
  ASSERT_EQ(small.size(), 2u);
  EXPECT_EQ(small[0].get(), &justOut->transform());
  EXPECT_EQ(small[1].get(), &far->transform());
  ASSERT_EQ(big.size(), 1u);
  EXPECT_EQ(big[0].get(), &bigOut->transform());
}

TEST_F(RunTick, ASpeedPickUpFillsSpiritPowerAndDashesTheSwordThatTouchesIt) {
  enterBare(1);
  BattlePanel& p = panel();
  engine::Time::setTimeScale(1.0f);
  engine->clock().setTargetFrameRate(50);
  // Ten seconds of drain make room in the gauge; without them a refill could not be told from a
  // gauge that was still full.
  engine->runFrames(50 * 10);
  engine::GameObject& pickUp = spawn("SpeedItem", swordAt(), &flow().SpeedItemList);
  pickUp.setName("SpeedItem");
  engine::Ref<engine::GameObject> alive(pickUp);
  engine->runFrames(1);
  EXPECT_FALSE(alive);
  EXPECT_TRUE(flow().SpeedItemList.empty());
  EXPECT_NEAR(p.linliTime(), p.linliTimeMax() - 0.02f, 1e-4f);
  EXPECT_FLOAT_EQ(p.currentDash(), p.addSpeedMax);
  EXPECT_EQ(playsOf("addSpeed"), 1);
  EXPECT_TRUE(flow().PlayerAnimator->getBool("Quick"));
  EXPECT_TRUE(flow().Effect_qiuck_trave->activeSelf());
}

TEST_F(RunTick, TheStoneCounterClosesTheFractionDtOfTheGapAndRollsOnWhilePaused) {
  enterBare(1);
  BattlePanel& p = panel();
  engine::Time::setTimeScale(1.0f);
  engine->clock().setTargetFrameRate(50);
  // Four big stones at 300 each make 1200, the total the counter runs towards below.
  for (int i = 0; i < 4; ++i)
    spawn("BigStoneItem", swordAt() + Vec3{0, 0, 2}, &flow().BigStoneItemList);
  ASSERT_TRUE(engine->runUntil([&] { return p.linshi() >= 1200.0f; }, 50));
  auto& label = *p.TxtLingshi;
  // The label is the counter: what it shows is all it knows.
  label.setText("200");
  engine->runFrames(1);
  EXPECT_EQ(label.text(), "220");  // a gap of 1000 at dt 0.02
  // With a gap of 10 the share is 10 * 0.02 = 0.2, less than one stone, so the minimum step takes
  // over and the counter cannot stall short of the total.
  label.setText("1190");
  engine->runFrames(1);
  EXPECT_EQ(label.text(), "1191");  // at least one a frame
  label.setText("1100");

  click("BattlePanel", "BtnPause");
  const float power = p.linliTime();
  const float time = flow().GameTime;
  const int shown = std::stoi(label.text());
  engine->runFrames(5);
  // While paused the time step is 0, and so is the share of the gap. The minimum step alone moves
  // the label, hence exactly 5 in 5 frames although the gap is still near 100.
  EXPECT_EQ(std::stoi(label.text()), shown + 5);
  EXPECT_EQ(p.linliTime(), power);
  EXPECT_EQ(flow().GameTime, time);
  // At most 95 are left to go, so 200 frames give the counter ample chance to overshoot.
  engine->runFrames(200);
  EXPECT_EQ(label.text(), "1200");  // never past the stones collected
}

TEST_F(RunTick, CloudLookHeightLabelAndTimer) {
  enterBare(1);
  BattlePanel& p = panel();
  // The panel's cloud material is the one the map renderer's cloud feature names.
  EXPECT_EQ(p.mMaterial.get(), engine::MaterialLibrary::load("Materials/VolumeCloud_Bake").get());
  struct {
    float y, cover, feather;
  } heights[] = {
      {100, 0, 1}, {200, 0, 1}, {600, 0.4f, 0.7f}, {1000, 0.8f, 0.4f}, {1800, 0.8f, 0.4f}};
  // The look is constant up to 200 and from 1000 on. 600 lies halfway between, so the cover is 0.8
  // / 2 = 0.4 and the feather 1 - 0.6 / 2 = 0.7.
  for (const auto& h : heights) {
    placeSword({0, h.y, 0});
    engine->runFrames(1);  // time stands still: the sword stays where it is put
    EXPECT_NEAR(p.mMaterial->getFloat("_CloudCover"), h.cover, 1e-5f) << h.y;
    EXPECT_NEAR(p.mMaterial->getFloat("_CloudFeather"), h.feather, 1e-5f) << h.y;
  }
  placeSword({0, 30, 0});
  engine->runFrames(1);
  EXPECT_EQ(text("TxtCurHeight"), "高度:100尺");
  struct {
    float gameTime;
    const char* shown;
  } times[] = {{75.5f, "01:15"}, {5.0f, "00:05"}, {6000.5f, "100:00"}};
  // Seconds are cut, not rounded, and minutes run on past 59 without an hour field: 6000.5 s is
  // 100 minutes.
  for (const auto& t : times) {
    flow().GameTime = t.gameTime;
    engine->runFrames(1);
    EXPECT_EQ(text("TxtTime"), t.shown);
  }
}

TEST_F(RunTick, HazardsAndTaskItemsCountOnlyOnThePlayersLane) {
  enterBare(3);
  BattlePanel& p = panel();
  // Weapons go one unit above the sword and items one below, both near enough to count, so that
  // the lane number alone decides.
  auto weaponAt = [&](int lane) {
    engine::GameObject& w =
        spawn("HiddenWeapon", swordAt() + Vec3{0, 1, 0}, &flow().HideWeaponList);
    w.getComponent<HiddenWeapon>()->IndexLine = lane;
    return engine::Ref<engine::GameObject>(w);
  };
  auto itemAt = [&](int lane) {
    engine::GameObject& i = spawn("TaskItem", swordAt() + Vec3{0, -1, 0}, &flow().TaskItemList);
    i.getComponent<TaskItem>()->IndexLine = lane;
    return engine::Ref<engine::GameObject>(i);
  };
  // Another lane, and a lane never set: passed by.
  weaponAt(1);
  weaponAt(0);
  itemAt(3);
  engine->runFrames(1);
  EXPECT_FALSE(p.dead());
  EXPECT_EQ(flow().HideWeaponList.size(), 2u);
  EXPECT_EQ(flow().TaskItemList.size(), 1u);

  // The rider is on lane 2. The item is counted and unlisted within one frame; its object has to
  // be gone only after the next.
  auto item = itemAt(2);
  engine->runFrames(1);
  EXPECT_EQ(flow().CurTaskItemCount, 1);
  EXPECT_EQ(text("TxtTaskItemCount"), "1/100");
  EXPECT_EQ(flow().TaskItemList.size(), 1u);
  engine->runFrames(1);
  EXPECT_FALSE(item);

  // Two weapons and an item on the lane: the first weapon kills, the rest stay.
  auto first = weaponAt(2);
  auto second = weaponAt(2);
  auto spared = itemAt(2);
  // Weapons come before items, and the first hit ends the frame's work: of four listed weapons
  // three remain, and the item is not counted.
  engine->runFrames(1);
  EXPECT_TRUE(p.dead());
  engine->runFrames(1);
  EXPECT_FALSE(first);
  EXPECT_TRUE(second);
  EXPECT_TRUE(spared);
  EXPECT_EQ(flow().HideWeaponList.size(), 3u);
  EXPECT_EQ(flow().CurTaskItemCount, 1);
}

TEST_F(RunTick, WhileDeadOnlyTheCloudLookMovesAndAfterTheEndNothing) {
  enterBare(1);
  BattlePanel& p = panel();
  spawn("HiddenWeapon", swordAt(), &flow().HideWeaponList).getComponent<HiddenWeapon>()->IndexLine =
      2;
  engine->runFrames(1);
  ASSERT_TRUE(p.dead());
  const std::string height = text("TxtCurHeight");
  placeSword({0, 600, 0});
  engine->runFrames(1);
  EXPECT_NEAR(p.mMaterial->getFloat("_CloudCover"), 0.4f, 1e-5f);
  EXPECT_EQ(text("TxtCurHeight"), height);

  // A dash pressed while dead is kept for after the revive.
  click("BattlePanel", "BtnSkill");
  EXPECT_FLOAT_EQ(p.currentDash(), p.addSpeedMax);
  EXPECT_FLOAT_EQ(p.dashTimeLeft(), p._addSpeedTimeMax);

  ASSERT_TRUE(engine->runUntil([&] { return panelOpen("ResurrectionPanel"); }, 90));
  click("ResurrectionPanel", "BtnClose");
  EXPECT_FALSE(flow().Start);
  // A height of 1000 would give a cover of 0.8. Staying at 0.4 shows that once Start is false the
  // clouds are no longer updated either.
  placeSword({0, 1000, 0});
  engine->runFrames(3);
  EXPECT_NEAR(p.mMaterial->getFloat("_CloudCover"), 0.4f, 1e-5f);
}
