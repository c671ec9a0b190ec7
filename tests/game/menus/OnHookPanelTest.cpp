/*
 * Checks the retreat panel, which earns money for the time since a stamp in the user record.
 * Income is an hourly rate of 500 plus 50 for each exploration level, paid pro rata, claimable
 * from one hour and capped at 24 hours; a video doubles it for long absences. Instead of waiting,
 * tests move the stamp into the past, open the panel and run one frame for its first refresh. Time
 * goes on while frames run, so checks either allow a second or compute the expected text from the
 * clock. The last test covers the refresh timing shared with the grant panel.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/foundation/GameUtil.h"
#include "game/menus/AddMoneyPanel.h"
#include "game/menus/OnHookPanel.h"
#include "tests/game/support/LobbyFixture.h"

namespace {

class Retreat : public LobbyFixture {
 protected:
  void SetUp() override {
    LobbyFixture::SetUp();
    waitForServerTime();
  }
  // Opens the panel with the retreat clock started `elapsed` seconds ago.
  OnHookPanel& openAfter(std::int64_t elapsed) {
    // Moving the stamp back stands in for waiting. The panel takes it as it is, because only a
    // stamp of zero is replaced on opening.
    user().OnHookTime = now() - elapsed;
    ConfigManger::Instance().SaveJson();
    GameUtil::ShowOnHookPanel();
    engine->runFrames(1);
    return retreat();
  }
  OnHookPanel& retreat() { return *panel<OnHookPanel>(); }
  void close() {
    UIManager::Instance().HidePanel("OnHookPanel", true);
    engine->runFrames(1);
  }
  std::string text(const char* name) {
    return retreat().GetControl<engine::ui::Text>(name)->text();
  }
  bool shown(const char* name) {
    return retreat().GetControl<engine::ui::Image>(name)->gameObject().activeSelf();
  }
  // The seconds the last refresh counted: the clock has not moved since the frame.
  int elapsed() { return static_cast<int>(now() - user().OnHookTime); }
  static std::string countdown(int e) {
    // Hours, then the minutes left of the hour, then the seconds: 7507 gives 7507 / 3600 = 2, 307
    // / 60 = 5 and 7507 % 60 = 7.
    return "闭关:" + std::to_string(e / 3600) + "小时 " + std::to_string(e % 3600 / 60) + "分" +
           std::to_string(e % 60) + "秒";
  }
  float maskScale() { return retreat().VxParticleSystem->material().getTextureScale("_MaskTex").y; }
  void setExplorationLevels(std::vector<int> levels) {
    // Starting from an empty list lets back() be the map just unlocked. Only the live record
    // changes here; openAfter() saves it.
    user().MapDataList.clear();
    for (std::size_t i = 0; i < levels.size(); ++i) {
      ConfigManger::Instance().UnlockMapData(static_cast<int>(i) + 1);
      user().MapDataList.back().CurModeLv_1 = levels[i];
    }
  }
};

}  // namespace

TEST_F(Retreat, TheFirstOpenStartsTheClockAtZero) {
  // Zero means that no retreat has started yet, which is what makes the first open set the stamp.
  ASSERT_EQ(user().OnHookTime, 0);
  GameUtil::ShowOnHookPanel();
  engine->runFrames(1);
  // The stamp comes before the panel's first frame, which may pass a second boundary.
  ASSERT_LE(elapsed(), 1);
  EXPECT_EQ(saved().OnHookTime, user().OnHookTime);
  EXPECT_EQ(text("TxtCountdown"), countdown(elapsed()));
  EXPECT_EQ(countdown(0), "闭关:0小时 0分0秒");
  EXPECT_EQ(text("TxtAddMoney"), "+500/每小时");
  EXPECT_FALSE(shown("CanReceive"));
  EXPECT_FALSE(retreat().GetControl<engine::ui::Button>("BtnAD")->gameObject().activeSelf());
  // The mask's vertical scale runs from -1.3 at no time to -0.6 at the full day checked further
  // down.
  EXPECT_NEAR(maskScale(), -1.3f, 1e-4f);
  EXPECT_FLOAT_EQ(retreat().VxParticleSystem->material().getTextureScale("_MaskTex").x, 1.0f);
}

TEST_F(Retreat, TheHourlyRateGrowsFiftyAnExplorationLevel) {
  setExplorationLevels({3, 2, 0});
  // 3 + 2 + 0 = 5 levels, so 500 + 5 * 50 = 750.
  EXPECT_EQ(openAfter(0).IncomePerHour(), 750);
  close();
  for (int total = 0; total <= 30; ++total) {
    // Fills the maps one after another with ten levels each: a total of 14 becomes 10, 4, 0 and a
    // rate of 1200.
    setExplorationLevels(
        {std::min(total, 10), std::clamp(total - 10, 0, 10), std::clamp(total - 20, 0, 10)});
    EXPECT_EQ(openAfter(0).IncomePerHour(), 500 + 50 * total) << total;
    close();
  }
}

TEST_F(Retreat, AClaimNeedsAnHourAndRestartsTheClock) {
  TipLog tips;
  int money = user().CurMoney;
  openAfter(3598);  // stays below the hour through the click's frames
  click(retreat(), "BtnReceive");
  EXPECT_EQ(tips.tips, std::vector<std::string>{"时间还没到"});
  EXPECT_EQ(user().CurMoney, money);
  close();

  tips.tips.clear();
  openAfter(3600);
  EXPECT_TRUE(retreat().IsReceivable());
  EXPECT_TRUE(shown("CanReceive"));
  EXPECT_EQ(retreat().Income(), 500);
  click(retreat(), "BtnReceive");
  EXPECT_EQ(saved().CurMoney, money + 500);
  // The claim moves the stamp to the present, so the same hour cannot be paid twice.
  EXPECT_EQ(saved().OnHookTime, now());
  EXPECT_EQ(tips.tips, std::vector<std::string>{"灵石 + 500"});
  EXPECT_EQ(text("TxtCountdown"), "闭关:0小时 0分0秒");
  EXPECT_FALSE(retreat().IsReceivable());
}

TEST_F(Retreat, IncomeIsProRataAndCappedAtADay) {
  setExplorationLevels({1});
  // An hour and a half at 550 an hour is 825, so started hours count in part.
  EXPECT_EQ(openAfter(90 * 60).Income(), 825);
  close();
  setExplorationLevels({0});
  OnHookPanel& away = openAfter(30 * 3600);
  // Thirty hours are cut to 24 in the label as well as in the income, which comes to 12000.
  EXPECT_EQ(text("TxtCountdown"), "闭关:24小时 0分0秒");
  EXPECT_EQ(away.Income(), 24 * 500);
  EXPECT_FLOAT_EQ(maskScale(), -0.6f);
  close();
  openAfter(2 * 3600 + 5 * 60 + 7);
  ASSERT_LE(elapsed() - (2 * 3600 + 5 * 60 + 7), 1);
  // The label is compared with the time really elapsed, as a second may have passed; the fixed
  // text is checked against the helper instead.
  EXPECT_EQ(text("TxtCountdown"), countdown(elapsed()));
  EXPECT_EQ(countdown(2 * 3600 + 5 * 60 + 7), "闭关:2小时 5分7秒");
}

TEST_F(Retreat, TheVideoDoublesTenHoursOfIncome) {
  int money = user().CurMoney;
  // Nine hours are too few for the video button, and ten are enough.
  openAfter(9 * 3600);
  EXPECT_FALSE(retreat().GetControl<engine::ui::Button>("BtnAD")->gameObject().activeSelf());
  close();
  openAfter(10 * 3600);
  EXPECT_EQ(retreat().Income(), 5000);
  click(retreat(), "BtnAD");
  EXPECT_EQ(video->requests, 1);
  EXPECT_EQ(user().CurMoney, money);
  TipLog tips;
  watchVideo();
  EXPECT_EQ(saved().CurMoney, money + 10000);
  EXPECT_EQ(tips.tips, std::vector<std::string>{"灵石 + 10000"});
  EXPECT_FALSE(retreat().IsReceivable());
}

TEST_F(Retreat, ADoubledClaimThatPaysAfterThePanelClosedStillPaysAndRestarts) {
  int money = user().CurMoney;
  openAfter(12 * 3600);
  click(retreat(), "BtnAD");
  close();
  watchVideo();
  // Twelve hours at 500 are 6000, doubled to 12000, although the panel was closed before the video
  // ended.
  EXPECT_EQ(saved().CurMoney, money + 12000);
  EXPECT_NEAR(saved().OnHookTime, now(), 1);
}

// Both timed panels refresh once on their first frame; only from the next frame on
// does each frame's time count toward the next refresh, which comes once more
// than half a second has gathered: with frames of 0.25 s, on frames 4 and 7.
TEST_F(Retreat, TheTimedPanelsCountFrameTimeFromTheirSecondFrame) {
  struct Case {
    const char* panel;
    std::function<void()> open;
    std::function<engine::GameObject&()> marker;  // a refresh shows it again
  };
  const Case cases[] = {
      {"AddMoneyPanel", [] { GameUtil::ShowAddMoney(false); },
       [this]() -> engine::GameObject& {
         auto* button = panel<AddMoneyPanel>()->GetControl<engine::ui::Button>("BtnAdd_1");
         return button->transform().find("ReceiveRoot")->gameObject();
       }},
      {"OnHookPanel",
       [this] {
         // Two hours are past the claim limit, so a refresh is sure to show the marker. The grant
         // panel needs no setup, as grant 1 is unclaimed and ready.
         user().OnHookTime = now() - 2 * 3600;
         GameUtil::ShowOnHookPanel();
       },
       [this]() -> engine::GameObject& {
         return retreat().GetControl<engine::ui::Image>("CanReceive")->gameObject();
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.panel);
    // Opened without the usual extra frame, since the first frame is itself part of what is
    // counted.
    c.open();
    engine->frame(0.25);
    ASSERT_TRUE(c.marker().activeSelf()) << "the first frame's refresh";
    std::vector<int> refreshed;
    for (int frame = 2; frame <= 7; ++frame) {
      // Hiding the marker by hand before each frame turns it into a detector: it is visible
      // afterwards only if that frame refreshed.
      c.marker().setActive(false);
      engine->frame(0.25);
      if (c.marker().activeSelf())
        refreshed.push_back(frame);
    }
    // Frames 2 and 3 gather exactly 0.5 s, which is not yet more than half a second; frame 4 makes
    // 0.75 and refreshes. Counting then restarts from zero: if the extra 0.25 s were carried over,
    // the second refresh would come on frame 6 and not 7.
    EXPECT_EQ(refreshed, (std::vector<int>{4, 7}));
    UIManager::Instance().HidePanel(c.panel, true);
    engine->runFrames(1);
  }
}
