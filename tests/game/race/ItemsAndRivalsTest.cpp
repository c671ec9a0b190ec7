/*
 * Plays out item and rival behaviour in a real race panel on the bare test map. enterBare clears
 * the pick-ups and leaves the time scale at 0, so each test sets it to 1 before anything can move.
 * The tests then place their own egg, pick-up or route and read the outcome from the panel, the
 * item lists and the rivals.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/MathUtil.h"
#include "game/race/EasterEgg.h"
#include "game/race/NPCAI.h"
#include "game/race/StoneItem.h"
#include "tests/game/race/RaceFixture.h"

using engine::Vec3;
using ItemsAndRivals = racetest::RaceFixture;

TEST_F(ItemsAndRivals, AnEggBurstsIntoAHundredStonesThatHomeAndCreditOnce) {
  enterBare(1);
  engine::Time::setTimeScale(1.0f);
  BattlePanel& p = panel();
  engine::GameObject& eggObject = engine::GameObject::create("Egg", &flow().ItemRoot->transform());
  eggObject.transform().setPosition(swordAt() + Vec3{0, -20, 10});
  auto& egg = eggObject.addComponent<EasterEgg>();
  engine::Ref<engine::GameObject> alive(eggObject);
  egg.OnBeingHit(p);
  EXPECT_TRUE(egg.IsKill);
  // The egg is still a child of the item root beside its new chains, hence the 1.
  EXPECT_EQ(flow().ItemRoot->transform().childCount(), 1 + EasterEgg::kChains);
  egg.OnBeingHit(p);  // a second hit does nothing
  EXPECT_EQ(flow().ItemRoot->transform().childCount(), 1 + EasterEgg::kChains);
  // The peak is sampled inside the wait, since the root is empty again by the time it ends.
  int most = 0;
  ASSERT_TRUE(engine->runUntil(
      [&] {
        most = std::max(most, flow().ItemRoot->transform().childCount());
        return !alive && flow().ItemRoot->transform().childCount() == 0;
      },
      30 * 8));
  EXPECT_TRUE(flow().StoneItemList.empty());  // burst stones never pass the magnet
  // Each stone is worth 30 here, so one lost or credited twice would shift the total of 3000.
  EXPECT_FLOAT_EQ(p.linshi(), 100 * 30.0f);
  EXPECT_LE(most, 1 + EasterEgg::kStones);
}

TEST_F(ItemsAndRivals, ARivalTouchingASpeedPickUpDashesAndThePickUpIsGone) {
  enterBare(2);
  NPCAI& rival = *flow().NPCAIList[0];
  engine::Time::setTimeScale(1.0f);
  engine->clock().setTargetFrameRate(50);
  engine->runFrames(2);
  // Spawned right on the rival and entered in the list, so the touch has to clear both the object
  // and its list entry.
  engine::GameObject& pickUp =
      spawn("SpeedItem", rival.transform().position(), &flow().SpeedItemList);
  pickUp.setName("SpeedItem");
  engine::Ref<engine::GameObject> alive(pickUp);
  engine->runFrames(1);
  EXPECT_FALSE(alive);
  EXPECT_TRUE(flow().SpeedItemList.empty());
  EXPECT_FLOAT_EQ(rival.currentDash(), rival.dashSpeed());
  // The tolerance leaves room for the 0.02 second steps already taken off the dash.
  EXPECT_NEAR(rival.dashTimeLeft(), 0.5f, 0.05f);
  EXPECT_EQ(panel().currentDash(), 0.0f);  // not the player's
}

TEST_F(ItemsAndRivals, ARivalFlyingAlongMinusZTurnsTheShorterWay) {
  // Heading -z is yaw 180: small swings of the path put the targets either side of
  // +-180, which the shown yaw must follow without sweeping round through 0.
  map.race = {{0, 60, 200}, {3, 60, 150}, {-3, 60, 100},  {3, 60, 50},
              {-3, 60, 0},  {3, 60, -50}, {-3, 60, -100}, {0, 60, -200}};
  enterBare(2);
  NPCAI& rival = *flow().NPCAIList[0];
  // The other rival is switched off so that only one flies the route.
  flow().NPCAIList[1]->gameObject().setActive(false);
  engine::Time::setTimeScale(1.0f);
  float worst = 0.0f;
  for (int frame = 0; frame < 30 * 20 && rival.Ranking == 0; ++frame) {
    engine->runFrames(1);
    // Measured from 180 and wrapped, so a yaw of -179 counts as 1 degree off, not 359.
    worst = std::max(worst, std::fabs(engine::wrapAngle(rival.attitude().y - 180.0f)));
    EXPECT_LE(std::fabs(rival.attitude().x), 15.0f);
  }
  // The legs lean at most about 7 degrees (6 across in 50), while a sweep through 0 would reach
  // 180.
  EXPECT_LT(worst, 45.0f);
}
