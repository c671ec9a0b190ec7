/*
 * Plays double taps against a running race to see which of them reach the cloud switch: those on
 * the stick or a button must not, one on the open sky must. The fixture keeps the map's
 * GameControl, whose variant each test reads after its taps.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Screen.h"
#include "game/effects/GameControl.h"
#include "tests/game/race/RaceFixture.h"

namespace {

// The cloud switch in an Exploration run, under the race panel.
class CloudSwitchInRun : public racetest::RaceFixture {
 protected:
  void SetUp() override {
    RaceFixture::SetUp();
    enterRun(1);
    engine::GameObject* control = engine::GameObject::find("CloudControl");
    ASSERT_NE(control, nullptr);
    gameControl = control->getComponent<GameControl>();
    ASSERT_NE(gameControl, nullptr);
  }
  // Two quick taps at a screen point, a frame apart, each held for a frame.
  void DoubleTap(engine::Vec2 at) {
    engine::Input::movePointer(at);
    for (int tap = 0; tap < 2; ++tap) {
      engine::Input::pressButton(0);
      engine->runFrames(1);
      engine::Input::releaseButton(0);
      engine->runFrames(1);
    }
  }

  GameControl* gameControl = nullptr;
};

TEST_F(CloudSwitchInRun, ADoubleTapOnTheStickOrAButtonLeavesTheClouds) {
  DoubleTap(centreOf(panel().JoyStickObj->gameObject()));
  // Checked after each double tap, so that a switch by the first cannot be hidden by a switch back
  // in the second.
  EXPECT_TRUE(gameControl->usesBakeVariant());
  DoubleTap(centreOf(control("BattlePanel", "BtnQuality")));
  EXPECT_TRUE(gameControl->usesBakeVariant()) << "a button's clicks are the button's";
}

TEST_F(CloudSwitchInRun, ADoubleClickOnTheOpenSkySwitchesTheClouds) {
  // On a 540 x 960 screen this is the point (270, 576).
  DoubleTap({engine::Screen::width() * 0.5f, engine::Screen::height() * 0.6f});
  EXPECT_FALSE(gameControl->usesBakeVariant());
}

}  // namespace
