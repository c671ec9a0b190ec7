/*
 * Drives a StoneItem in a headless engine: the stone lies still until HomeTo gives it a transform,
 * flies toward that transform on physics steps, and on arrival runs AddCurrencyAction and is
 * destroyed. The tests fix the frame rate at 50, so a count of frames is also a count of steps and
 * distances can be worked out exactly.
 */
#include <gtest/gtest.h>

#include "game/race/StoneItem.h"
#include "tests/game/support/GameFixture.h"

using HomingStone = GameFixture;

TEST_F(HomingStone, FliesToItsTrackAndCreditsOnce) {
  engine->clock().setTargetFrameRate(50);  // one physics step per frame
  auto& sword = engine::GameObject::create("Sword");
  auto& stone = engine::GameObject::create("Stone");
  stone.transform().setPosition({0, 0, 3.0f});
  auto& item = stone.addComponent<StoneItem>();
  // The Ref turns false once the stone is destroyed, so it can still be asked after the plain
  // reference has become invalid.
  engine::Ref<engine::GameObject> alive(stone);
  int credits = 0;
  engine->runFrames(3);
  EXPECT_EQ(stone.transform().position().z, 3.0f);  // no track: it lies still
  item.AddCurrencyAction = {item, [&] { ++credits; }};
  item.HomeTo(sword.transform());
  engine->runFrames(4);  // 0.6 units per step: 2.4 covered
  EXPECT_TRUE(alive);
  EXPECT_NEAR(stone.transform().position().z, 0.6f, 1e-3);
  // The fifth step closes the last 0.6 units; the sixth frame would expose a second credit.
  engine->runFrames(2);
  EXPECT_EQ(credits, 1);
  EXPECT_FALSE(alive);
}

TEST_F(HomingStone, HalfAUnitAwayArrivesOnTheFirstStep) {
  engine->clock().setTargetFrameRate(50);
  auto& sword = engine::GameObject::create("Sword");
  auto& stone = engine::GameObject::create("Stone");
  // Closer than one 0.6 step, so the first step must count as an arrival rather than overshoot.
  stone.transform().setPosition({0, 0.5f, 0});
  auto& item = stone.addComponent<StoneItem>();
  int credits = 0;
  item.AddCurrencyAction = {item, [&] { ++credits; }};
  item.HomeTo(sword.transform());
  engine->runFrames(1);
  EXPECT_EQ(credits, 1);
}

TEST_F(HomingStone, WaitsOffTheStepsUntilGivenATrackAndAgainOnceItIsGone) {
  engine->clock().setTargetFrameRate(50);
  auto& sword = engine::GameObject::create("Sword");
  auto& stone = engine::GameObject::create("Stone");
  stone.transform().setPosition({0, 0, 9.0f});
  auto& item = stone.addComponent<StoneItem>();
  engine->runFrames(1);
  EXPECT_EQ(item.idleHooks(), engine::hooks::kFixedUpdate);
  item.HomeTo(sword.transform());
  EXPECT_EQ(item.idleHooks(), 0);
  engine->runFrames(1);
  EXPECT_NEAR(stone.transform().position().z, 8.4f, 1e-3);
  engine::GameObject::destroy(sword);
  engine->runFrames(1);  // the sword goes at the end of this frame
  // Read only after the frame that removes the sword, because the stone may still have moved
  // during it.
  const float z = stone.transform().position().z;
  engine->runFrames(2);
  EXPECT_EQ(stone.transform().position().z, z);  // nothing to fly to: it lies still
  EXPECT_EQ(item.idleHooks(), engine::hooks::kFixedUpdate);
}
