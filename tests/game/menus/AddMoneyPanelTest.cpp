/*
 * Checks the panel of three money grants, each paid by watching a video and then held back by a
 * cooldown. A click requests the video, its completion pays the amount and stamps the grant with
 * the server time, and that stamp later decides between the ready and the countdown view. The
 * fixture opens the panel for every test once the server time is known. Tests compare the live
 * record from user() with the written one from saved(), so a payment that misses the save shows
 * up.
 */
#include <gtest/gtest.h>

#include "engine/ui/Text.h"
#include "game/foundation/GameUtil.h"
#include "game/menus/AddMoneyPanel.h"
#include "tests/game/support/LobbyFixture.h"

namespace {

class Grants : public LobbyFixture {
 protected:
  // The order matters: the stamps and countdowns are measured in server time, so it has to be
  // there before the panel opens. The single frame lets the panel do its first refresh.
  void SetUp() override {
    LobbyFixture::SetUp();
    waitForServerTime();
    GameUtil::ShowAddMoney(false);
    engine->runFrames(1);
  }
  AddMoneyPanel& grants() { return *panel<AddMoneyPanel>(); }
  bool receiveShown(int grant) { return child(grant, "ReceiveRoot"); }
  bool countdownShown(int grant) { return child(grant, "CountdownRoot"); }
  bool child(int grant, const char* name) {
    auto* button = grants().GetControl<engine::ui::Button>("BtnAdd_" + std::to_string(grant));
    return button->transform().find(name)->gameObject().activeSelf();
  }
  std::string countdown(int grant) {
    return grants().GetControl<engine::ui::Text>("TxtCountdown_" + std::to_string(grant))->text();
  }
  // Gives a reference into the live record, so it follows later changes. Any number other than 1
  // or 2 lands on the third stamp.
  std::int64_t& stamp(int grant) {
    return grant == 1   ? user().ADReceiveTime_1
           : grant == 2 ? user().ADReceiveTime_2
                        : user().ADReceiveTime_3;
  }
  // Frame by frame until the reward has run, so that the panel is seen in that frame.
  void watchUntilStamped(int grant) {
    // Ending on the very frame the stamp changes keeps now() equal to it; with frames to spare,
    // "03:00" could already read "02:59".
    std::int64_t before = stamp(grant);
    SenceManger::Instance().OnVideoComplete();
    ASSERT_TRUE(engine->runUntil([&] { return stamp(grant) != before; }, 5));
  }
  void advanceTo(std::int64_t serverTime) {
    // Only the clock moves here and no frame runs, so the labels stay old until the caller
    // refreshes the panel or runs frames.
    while (now() < serverTime)
      engine->clock().advanceRealTime(0.25);
  }
};

}  // namespace

TEST_F(Grants, AFreshSaveHasEveryGrantReady) {
  for (int grant = 1; grant <= 3; ++grant) {
    EXPECT_TRUE(grants().IsReady(grant));
    EXPECT_TRUE(receiveShown(grant));
    EXPECT_FALSE(countdownShown(grant));
  }
}

TEST_F(Grants, AClaimPaysOnceAndCoolsDownForItsTime) {
  TipLog tips;
  int money = user().CurMoney;
  click(grants(), "BtnAdd_1");
  EXPECT_EQ(video->requests, 1);
  EXPECT_EQ(user().CurMoney, money) << "nothing before the video";
  watchUntilStamped(1);
  std::int64_t t = stamp(1);
  EXPECT_EQ(t, now());
  EXPECT_EQ(saved().CurMoney, money + 1000);
  EXPECT_EQ(saved().ADReceiveTime_1, t) << "the stamp is saved with the payment";
  EXPECT_EQ(tips.tips, std::vector<std::string>{"灵石 + 1000"});
  EXPECT_EQ(countdown(1), "03:00");
  EXPECT_TRUE(countdownShown(1));
  EXPECT_FALSE(receiveShown(1));

  tips.tips.clear();
  click(grants(), "BtnAdd_1");
  EXPECT_EQ(tips.tips, std::vector<std::string>{"时间还没到"});
  EXPECT_EQ(video->requests, 1);

  // One second is left of the 180, as 180 - 179 = 1.
  advanceTo(t + 179);
  grants().Refresh();
  EXPECT_EQ(countdown(1), "00:01");
  advanceTo(t + 180);
  engine->runFrames(40);  // the next periodic refresh
  EXPECT_TRUE(grants().IsReady(1));
  EXPECT_TRUE(receiveShown(1));
}

TEST_F(Grants, EachGrantKeepsItsOwnStampAndAmount) {
  int money = user().CurMoney;
  click(grants(), "BtnAdd_3");
  watchUntilStamped(3);
  EXPECT_EQ(countdown(3), "10:00");
  click(grants(), "BtnAdd_2");
  watchUntilStamped(2);
  EXPECT_EQ(countdown(2), "05:00");
  EXPECT_EQ(saved().CurMoney, money + 5000 + 3000);
  EXPECT_EQ(user().ADReceiveTime_1, 0);
  EXPECT_TRUE(grants().IsReady(1));
  EXPECT_FALSE(grants().IsReady(2));
  EXPECT_FALSE(grants().IsReady(3));
}

TEST_F(Grants, AVideoNotWatchedToTheEndPaysNothing) {
  int money = user().CurMoney;
  click(grants(), "BtnAdd_2");
  engine->runFrames(30);
  EXPECT_EQ(user().CurMoney, money);
  EXPECT_TRUE(grants().IsReady(2));
}

TEST_F(Grants, AVideoThatPaysAfterThePanelClosedIsStampedAndPaid) {
  int money = user().CurMoney;
  click(grants(), "BtnAdd_1");
  click(grants(), "BtnClose");
  // The frame lets the close finish, so the payout that follows cannot lean on the panel.
  engine->runFrames(1);
  ASSERT_EQ(panel<AddMoneyPanel>(), nullptr);
  TipLog tips;
  watchVideo();
  EXPECT_EQ(saved().CurMoney, money + 1000);
  EXPECT_GT(saved().ADReceiveTime_1, 0);
  EXPECT_EQ(tips.tips, std::vector<std::string>{"灵石 + 1000"});
}

TEST_F(Grants, CooldownsSurviveARestart) {
  click(grants(), "BtnAdd_1");
  watchUntilStamped(1);
  click(grants(), "BtnClose");
  engine->runFrames(1);

  // A new process: the record comes from the save, the clock from the web again.
  ConfigManger::ResetForTests();
  // Reading the record back after the reset leaves only what was saved: if the stamp had lived in
  // memory alone, grant 1 would be ready again below.
  ConfigManger::Instance().ReadJson("player");
  newClock(true);
  waitForServerTime();
  GameUtil::ShowAddMoney(false);
  engine->runFrames(1);
  EXPECT_FALSE(grants().IsReady(1));
  EXPECT_TRUE(grants().IsReady(2));
  // The panel is refreshed directly with no frame in between, so this also pins the bound: exactly
  // 180 elapsed seconds are enough.
  advanceTo(user().ADReceiveTime_1 + 180);
  grants().Refresh();
  EXPECT_TRUE(grants().IsReady(1));
  int money = user().CurMoney;
  click(grants(), "BtnAdd_1");
  watchVideo();
  EXPECT_EQ(saved().CurMoney, money + 1000);
}
