#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Clock.h"
#include "engine/core/Input.h"
#include "engine/ui/Image.h"
#include "game/menus/PausePanel.h"
#include "tests/game/race/RaceFixture.h"

// A run played from the keyboard: arrows and W/A/S/D hold the stick as the pointer
// does and add up with it, Space is the dash button with its cooldown, Escape
// opens and closes the pause panel, Left and Right are the lanes of a Task run,
// and no key reaches a control that a dialog covers.

namespace {

using engine::Input;
using engine::Key;
using engine::Vec2;

class DesktopKeys : public racetest::RaceFixture {
 protected:
  void TearDown() override {
    Input::reset();
    RaceFixture::TearDown();
  }
  void tap(Key key) {
    Input::pressKey(key);
    engine->runFrames(1);
    Input::releaseKey(key);
    engine->runFrames(1);
  }
  JoyStick& joy() { return *panel().JoyStickObj; }
  // Frames enough for a held key to push the stick all the way (0.3 s).
  void rampUp() { engine->runFrames(12); }
  float knobX() { return joy().handle->transform().localPosition().x; }
};

}  // namespace

TEST_F(DesktopKeys, SteeringKeysHoldTheStickAndAddUpWithThePointer) {
  enterBare(1);
  engine::Time::setTimeScale(1.0f);
  EXPECT_FALSE(joy().GetIsTouch());

  // A key held: the stick is held at once and pushed out to its rim over 0.3 s.
  Input::pressKey(Key::Right);
  engine->runFrames(1);
  EXPECT_TRUE(joy().GetIsTouch()) << "held, so the sword keeps its speed";
  EXPECT_GT(joy().m_DeltaPos.x, 0.0f);
  EXPECT_LT(joy().m_DeltaPos.x, 0.5f) << "a tap only nudges";
  rampUp();
  EXPECT_NEAR(joy().m_DeltaPos.x, 1.0f, 1e-4f);
  EXPECT_NEAR(knobX(), 200.0f, 0.01f) << "the knob shows it";

  // W with the right arrow: towards the upper right, on the rim.
  Input::pressKey(Key::W);
  rampUp();
  EXPECT_NEAR(joy().m_DeltaPos.x, 0.7071f, 1e-3f);
  EXPECT_NEAR(joy().m_DeltaPos.y, 0.7071f, 1e-3f);
  Input::releaseKey(Key::W);
  Input::releaseKey(Key::Right);
  engine->runFrames(1);
  EXPECT_FALSE(joy().GetIsTouch());
  EXPECT_EQ(joy().m_DeltaPos, (Vec2{0, 0})) << "let go, the stick springs back";
  EXPECT_EQ(knobX(), 0.0f);

  // Pointer and key together: half a deflection left by the pointer and the D key's
  // full push right cancel into half right; the pointer's let-go leaves the key's push.
  holdStick({-0.5f, 0});
  Input::pressKey(Key::D);
  rampUp();
  EXPECT_NEAR(joy().m_DeltaPos.x, 0.5f, 1e-3f);
  releaseStick();
  EXPECT_TRUE(joy().GetIsTouch()) << "the key still holds it";
  EXPECT_NEAR(joy().m_DeltaPos.x, 1.0f, 1e-3f);
  // Opposite keys cancel, and the stick stays held.
  Input::pressKey(Key::A);
  engine->runFrames(1);
  EXPECT_TRUE(joy().GetIsTouch());
  EXPECT_EQ(joy().m_DeltaPos, (Vec2{0, 0}));
  Input::releaseKey(Key::A);
  Input::releaseKey(Key::D);
  engine->runFrames(1);

  // The keys steer the sword as the pointer does: the left arrow at full push turns
  // it over the same steps as the stick held at the left of its rim.
  auto turnAfter = [&](auto hold, auto letGo) {
    engine::Time::setTimeScale(0.0f);
    hold();
    const float before = flow().WeaponRB->transform().localEulerAngles().y;
    steps(3);
    const float after = flow().WeaponRB->transform().localEulerAngles().y;
    letGo();
    return std::remainder(after - before, 360.0f);
  };
  const float byPointer = turnAfter([&] { stick({-1, 0}); }, [&] { release(); });
  const float byKey = turnAfter(
      [&] {
        Input::pressKey(Key::Left);
        rampUp();
      },
      [&] {
        Input::releaseKey(Key::Left);
        engine->runFrames(1);
      });
  EXPECT_LT(byPointer, -1.0f) << "turned left";
  EXPECT_NEAR(byKey, byPointer, 1e-3f);
}

TEST_F(DesktopKeys, SpaceIsTheDashButtonAndASwordCanSteerAndDashAtOnce) {
  enterBare(1);
  engine::Time::setTimeScale(1.0f);
  BattlePanel& p = panel();
  Input::pressKey(Key::Left);
  rampUp();
  tap(Key::Space);
  EXPECT_GT(p.currentDash(), 0.0f) << "dashing";
  EXPECT_GT(p.skillCD(), 0.0f) << "the button's cooldown runs";
  EXPECT_GT(p.SkillCD->fillAmount(), 0.9f) << "and shows";
  EXPECT_NEAR(joy().m_DeltaPos.x, -1.0f, 1e-4f) << "steering on while dashing";
  EXPECT_TRUE(joy().GetIsTouch());

  // A second Space within the cooldown does what the button does then: nothing.
  engine->runFrames(30);
  const float fill = p.SkillCD->fillAmount();
  tap(Key::Space);
  EXPECT_LE(p.SkillCD->fillAmount(), fill);
  // After the cooldown it dashes again.
  ASSERT_TRUE(engine->runUntil([&] { return p.skillCD() < 0.0f; }, 5 * 30));
  tap(Key::Space);
  EXPECT_GT(p.skillCD(), 0.0f);
  Input::releaseKey(Key::Left);
  engine->runFrames(1);
}

TEST_F(DesktopKeys, EscapeOpensThePauseAndClosesItOnePressAtATime) {
  enterRun(1);
  tap(Key::Escape);
  ASSERT_TRUE(panelOpen("PausePanel"));
  EXPECT_EQ(engine::Time::timeScale(), 0.0f);

  // Under the pause the run's keys reach nothing: no dash, no steering.
  tap(Key::Space);
  EXPECT_LT(panel().skillCD(), 0.0f);
  Input::pressKey(Key::Up);
  engine->runFrames(3);
  EXPECT_FALSE(joy().GetIsTouch());
  Input::releaseKey(Key::Up);

  // Escape closes the top dialog: the pause goes and the run goes on, and the same
  // press does not open it again.
  tap(Key::Escape);
  EXPECT_FALSE(panelOpen("PausePanel"));
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
  engine->runFrames(2);
  EXPECT_FALSE(panelOpen("PausePanel"));

  // Ended from the pause panel, the result's close button answers Escape too.
  tap(Key::Escape);
  ASSERT_TRUE(panelOpen("PausePanel"));
  click("PausePanel", "BtnClose");
  ASSERT_TRUE(panelOpen("SettlementPanel"));
  tap(Key::Escape);
  EXPECT_TRUE(engine->runUntil([&] { return panelOpen("LobbyPanel"); }, 200))
      << "the result's 领取灵石 leads back to the lobby";
}

TEST_F(DesktopKeys, LeftAndRightChangeLanesInTaskRunsOnly) {
  enterRun(3);
  BattlePanel& p = panel();
  EXPECT_EQ(p.taskLineIndex(), 2);
  tap(Key::Left);
  EXPECT_EQ(p.taskLineIndex(), 1);
  tap(Key::Left);
  EXPECT_EQ(p.taskLineIndex(), 1) << "no lane left of the first";
  tap(Key::D);
  tap(Key::Right);
  EXPECT_EQ(p.taskLineIndex(), 3);
  tap(Key::Space);
  EXPECT_LT(p.skillCD(), 0.0f) << "Task runs have no dash button, so no dash";
}

TEST_F(DesktopKeys, EscapeOnTheReviveOfferDeclinesIt) {
  enterRun(1);
  // Out of spirit power: the death, then after two seconds the revive offer.
  ASSERT_TRUE(engine->runUntil([&] { return panelOpen("ResurrectionPanel"); }, 200 * 30));
  tap(Key::Escape);
  EXPECT_FALSE(panelOpen("ResurrectionPanel"));
  EXPECT_TRUE(engine->runUntil([&] { return panelOpen("SettlementPanel"); }, 60));
}
