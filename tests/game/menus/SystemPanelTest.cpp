/*
 * Checks the timing of the toast that GameUtil::ShowTips raises on the system panel: full alpha
 * for one second, then a fade of half a second, both in scaled game time. Frames last 0.1 s, so
 * the tests step to either side of these limits.
 */
#include <gtest/gtest.h>

#include "engine/ui/Text.h"
#include "game/foundation/AudioManager.h"
#include "game/foundation/GameUtil.h"
#include "game/foundation/UIManager.h"
#include "game/menus/SystemPanel.h"
#include "tests/game/support/GameFixture.h"

namespace {

class Toast : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    engine->clock().setTargetFrameRate(10);  // 0.1 s frames
    UIManager::Instance().ShowPanel<SystemPanel>(UILayer_Enum::System);
    panel = UIManager::Instance().GetPanel<SystemPanel>();
  }
  float alpha() { return panel->TipsRoot->alpha(); }
  std::string text() { return panel->GetControl<engine::ui::Text>("TxtTips")->text(); }
  // Adding 0.5 rounds to the nearest frame: 0.9 s becomes 9 frames even if the product falls just
  // below 9.
  void seconds(double s) { engine->runFrames(static_cast<int>(s * 10 + 0.5)); }
  SystemPanel* panel = nullptr;
};

}  // namespace

TEST_F(Toast, StartsHiddenShowsForASecondAndFadesOverHalfASecond) {
  ASSERT_NE(panel, nullptr);
  EXPECT_FLOAT_EQ(alpha(), 0.0f);
  GameUtil::ShowTips("灵石不足");
  EXPECT_EQ(text(), "灵石不足");
  EXPECT_FLOAT_EQ(alpha(), 1.0f);
  seconds(0.9);
  EXPECT_FLOAT_EQ(alpha(), 1.0f);
  seconds(0.3);
  EXPECT_LT(alpha(), 1.0f);
  EXPECT_GT(alpha(), 0.0f);
  seconds(0.4);
  EXPECT_FLOAT_EQ(alpha(), 0.0f);
}

TEST_F(Toast, ALaterTipRestartsTheHold) {
  GameUtil::ShowTips("first");
  seconds(1.2);  // fading
  GameUtil::ShowTips("second");
  EXPECT_EQ(text(), "second");
  EXPECT_FLOAT_EQ(alpha(), 1.0f);
  // 0.9 s after the second tip the alpha is still 1, so the first tip's fade was dropped.
  seconds(0.9);
  EXPECT_FLOAT_EQ(alpha(), 1.0f);
  seconds(0.7);
  EXPECT_FLOAT_EQ(alpha(), 0.0f);
}

TEST_F(Toast, StandsStillWhileTimeIsStopped) {
  engine::Time::setTimeScale(0);
  GameUtil::ShowTips("paused");
  seconds(5);
  EXPECT_FLOAT_EQ(alpha(), 1.0f);
  engine::Time::setTimeScale(1);
  seconds(1.6);
  EXPECT_FLOAT_EQ(alpha(), 0.0f);
}

TEST_F(Toast, DisabledToastHearsNoTips) {
  // The tip is sent while the panel is off; switching it on again must leave one subscription, not
  // two.
  panel->gameObject().setActive(false);
  GameUtil::ShowTips("nobody");
  panel->gameObject().setActive(true);
  EXPECT_EQ(text(), "");
  EXPECT_TRUE(MessageManager::Instance().OnTipsMessageHandler.size() == 1u);
}
