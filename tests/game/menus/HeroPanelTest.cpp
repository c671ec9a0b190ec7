/*
 * Checks the hero screen: browsing three slots, raising a hero's level for stones, unlocking by
 * stones or video, and equipping. Browsing changes only which hero the panel shows; the other
 * actions change the user record and save it. Prices and the top level are read from the game's
 * level table, so the tests follow the table if it is rebalanced. Tests that need a special level
 * or purse put it in the record before the panel opens. Results are read back from labels, button
 * visibility, tips and the save.
 */
#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/menus/AddMoneyPanel.h"
#include "game/menus/HeroPanel.h"
#include "game/menus/LobbyPanel.h"
#include "tests/game/support/LobbyFixture.h"
#include "tests/game/support/SlotLocks.h"

namespace {

class Heroes : public LobbyFixture {
 protected:
  HeroPanel& heroes() { return *panel<HeroPanel>(); }
  std::string text(const std::string& name) {
    return heroes().GetControl<engine::ui::Text>(name)->text();
  }
  bool shown(const char* name) {
    return heroes().GetControl<engine::ui::Button>(name)->gameObject().activeSelf();
  }
  // Which of the four hero buttons show, in the order strengthen, replace, video, price.
  std::string buttons() {
    // One digit for each button makes the whole state a single comparison: "1000" is an equipped
    // hero, "0100" an owned one waiting to be equipped, "0010" one unlocked by video and "0001"
    // one with a price in stones.
    std::string out;
    for (const char* name : {"BtnStrengthen", "BtnReplace", "BtnUnLock", "BtnUnLock2"})
      out += shown(name) ? '1' : '0';
    return out;
  }
  float gauge() { return heroes().GetControl<engine::ui::Image>("SpiritualPower")->fillAmount(); }
  std::string locks() { return ShownSlotLocks(heroes().BtnComItem_); }
  std::vector<int> stats(int heroID) {
    // The hero has to be in the record already, since the entry is read without a test for null.
    const HeroData& h = *ConfigManger::Instance().GetHeroData(heroID);
    return {h.Property_1, h.Property_2, h.Property_3, h.Property_4};
  }
  // A row holds the price of reaching its level, so going from level 1 to 2 costs the price in row
  // 2.
  int ladderPrice(int level) { return ConfigManger::Instance().Table.TbLingmai().Get(level).Price; }
  int maxLevel() {
    // Levels start at 1 and each has a row, so the number of rows is also the highest level.
    return static_cast<int>(ConfigManger::Instance().Table.TbLingmai().DataList().size());
  }
  void setLevel(int heroID, int level) {
    // Goes around the panel, so an open one would still show the old level; call it before
    // opening.
    ConfigManger::Instance().GetHeroData(heroID)->Lv = level;
    ConfigManger::Instance().SaveJson();
  }
};

}  // namespace

TEST_F(Heroes, EachSlotShowsItsHeroStateAndPrices) {
  open<HeroPanel>(UILayer_Enum::Bottom);
  EXPECT_EQ(heroes().CurHeroID(), 1);
  EXPECT_EQ(buttons(), "1000") << "owned and equipped";
  EXPECT_EQ(text("TxtName"), "凌云");
  EXPECT_EQ(text("TxtLv"), "炼气·一层");
  EXPECT_EQ(text("TxtStrengthenCount"), "x" + std::to_string(ladderPrice(2)));
  EXPECT_EQ(text("TxtValue_1"), "灵力+0%");
  EXPECT_EQ(text("TxtValue_4"), "加速延时+0%");
  EXPECT_FLOAT_EQ(gauge(), 0.1f);
  EXPECT_EQ(heroes().GetControl<engine::ui::Image>("ImageHero")->sprite().path, "UI/Role/Hero_1");

  click(heroes(), "BtnComItem_2");  // price 0: a video unlocks it
  EXPECT_EQ(buttons(), "0010");
  EXPECT_EQ(text("TxtName"), "青璃");
  EXPECT_EQ(text("TxtUnLockCount"), "x0");
  click(heroes(), "BtnComItem_3");  // a price in stones
  EXPECT_EQ(buttons(), "0001");
  EXPECT_EQ(text("TxtUnLockCount"), "x30000");
  // Heroes not owned yet are shown as they would start: first level, with nothing added to their
  // stats.
  EXPECT_EQ(text("TxtLv"), "炼气·一层");
  EXPECT_EQ(text("TxtValue_2"), "速度+0%");
  for (int i = 1; i <= 3; ++i) {
    auto* slot = heroes().GetControl<engine::ui::Button>("BtnComItem_" + std::to_string(i));
    EXPECT_EQ(slot->transform().find("Selected")->gameObject().activeSelf(), i == 3);
  }
  EXPECT_EQ(saved().CurHeroID, 1) << "slots save nothing";
}

TEST_F(Heroes, StrengtheningChargesTheNextRowAndRaisesOneStat) {
  open<HeroPanel>(UILayer_Enum::Bottom);
  // Fixing the seed makes the draws repeat from run to run. The checks below hold whichever stats
  // are drawn, so another seed would do as well.
  engine::Random::seed(3);
  TipLog tips;
  int money = user().CurMoney;
  int spent = 0;
  for (int level = 1; level < 4; ++level) {
    click(heroes(), "BtnStrengthen");
    // Three clicks pay for rows 2, 3 and 4, which leaves row 5 as the next price on the label.
    spent += ladderPrice(level + 1);
    EXPECT_EQ(saved().CurMoney, money - spent);
    EXPECT_EQ(saved().HeroDataList[0].Lv, level + 1);
    std::vector<int> s = stats(1);
    // Each click adds one point to one of the four stats. Starting from level 1 with no points,
    // the sum stays one below the new level: after the first click the level is 2 and the sum 1.
    EXPECT_EQ(s[0] + s[1] + s[2] + s[3], level);
  }
  ASSERT_EQ(tips.tips.size(), 3u);
  const char* names[4] = {"灵力", "速度", "加速度", "加速延时"};
  std::vector<int> s = stats(1);
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(text("TxtValue_" + std::to_string(i + 1)),
              names[i] + std::string("+") + std::to_string(s[i]) + "%");
  }
  EXPECT_NE(std::find_if(tips.tips.begin(), tips.tips.end(),
                         [&](const std::string& t) { return t.ends_with("+1%"); }),
            tips.tips.end());
  EXPECT_EQ(text("TxtStrengthenCount"), "x" + std::to_string(ladderPrice(5)));
}

TEST_F(Heroes, TheGaugeTurnsEveryTenLevelsAndIsFullAtTheTop) {
  struct Case {
    int level;
    float fill;
  };
  // The fill is the last digit of the level in tenths: 9 gives 0.9, 10 drops back to 0 and 11
  // gives 0.1. The top level is the exception and shows a full gauge whatever its last digit.
  for (Case c : {Case{9, 0.9f}, Case{10, 0.0f}, Case{11, 0.1f}, Case{maxLevel(), 1.0f}}) {
    setLevel(1, c.level);
    open<HeroPanel>(UILayer_Enum::Bottom);
    EXPECT_FLOAT_EQ(gauge(), c.fill) << c.level;
    // The old panel has to be gone before the next case, so that a new one is built from the
    // changed level.
    UIManager::Instance().HidePanel("HeroPanel", true);
    engine->runFrames(1);
  }
}

TEST_F(Heroes, AtTheTopLevelStrengtheningChargesAndChangesNothing) {
  setLevel(1, maxLevel());
  open<HeroPanel>(UILayer_Enum::Bottom);
  // No further row exists here, so the label falls back to the price of the top row itself.
  EXPECT_EQ(text("TxtStrengthenCount"), "x" + std::to_string(ladderPrice(maxLevel())));
  EXPECT_TRUE(shown("BtnStrengthen"));
  TipLog tips;
  ::UserData before = saved();
  click(heroes(), "BtnStrengthen");
  EXPECT_EQ(tips.tips, std::vector<std::string>{"等级已满"});
  // Whole records are compared, live and saved, so a change to any field they compare would be
  // caught, not only to money or level.
  EXPECT_EQ(user(), before);
  EXPECT_EQ(saved(), before);
}

TEST_F(Heroes, TooFewStonesChangeNothing) {
  // One stone short of the price is the closest case that must still be refused.
  user().CurMoney = ladderPrice(2) - 1;
  ConfigManger::Instance().SaveJson();
  // Without a server time the grants cannot open, so the refusal ends in a tip; the same click
  // further down, with the time known, opens them instead.
  newClock(false);
  open<HeroPanel>(UILayer_Enum::Bottom);
  ::UserData before = saved();
  TipLog tips;
  click(heroes(), "BtnStrengthen");
  EXPECT_EQ(saved(), before);
  EXPECT_EQ(user(), before);
  EXPECT_EQ(text("TxtLv"), "炼气·一层");
  EXPECT_EQ(tips.tips, std::vector<std::string>{"灵石不足"}) << "no server time yet";
  newClock(true);
  waitForServerTime();
  click(heroes(), "BtnStrengthen");
  EXPECT_NE(panel<AddMoneyPanel>(), nullptr) << "with a server time the grants open";
}

TEST_F(Heroes, UnlockByStonesOrVideoThenEquipRefreshesTheLobbyHeader) {
  // Enough for the 30000 of hero 3, with 10000 left over.
  user().CurMoney = 40000;
  ConfigManger::Instance().SaveJson();
  open<LobbyPanel>(UILayer_Enum::Middle);
  click(*panel<LobbyPanel>(), "BtnHero");
  TipLog tips;
  // Each digit is a slot and 1 means its lock shows. The string goes from "011" to "010" when hero
  // 3 is bought and to "000" once the video unlocks hero 2.
  EXPECT_EQ(locks(), "011") << "a fresh save owns the first hero";
  click(heroes(), "BtnComItem_3");
  EXPECT_EQ(locks(), "011") << "showing a hero does not unlock it";
  click(heroes(), "BtnUnLock2");
  EXPECT_EQ(locks(), "010");
  EXPECT_EQ(saved().CurMoney, 10000);
  EXPECT_EQ(saved().HeroDataList.back().ID, 3);
  EXPECT_EQ(buttons(), "0100") << "owned, not equipped";
  EXPECT_EQ(tips.tips, std::vector<std::string>{"解锁成功！"});

  click(heroes(), "BtnComItem_2");
  click(heroes(), "BtnUnLock");
  EXPECT_EQ(video->requests, 1);
  tips.tips.clear();
  watchVideo();
  EXPECT_EQ(locks(), "000");
  // Heroes are added in the order they are unlocked, here 1, 3, 2, so a position in this list says
  // nothing about the ID.
  EXPECT_EQ(saved().HeroDataList.back().ID, 2);
  EXPECT_EQ(buttons(), "0100");
  EXPECT_TRUE(tips.tips.empty()) << "a video unlock shows no tip";

  click(heroes(), "BtnReplace");
  EXPECT_EQ(saved().CurHeroID, 2);
  EXPECT_EQ(buttons(), "1000");
  EXPECT_EQ(tips.tips, std::vector<std::string>{"替换成功！"});
  // The lobby stayed open beneath the hero panel, so its header must have changed without being
  // reopened.
  LobbyPanel& lobby = *panel<LobbyPanel>();
  EXPECT_EQ(lobby.GetControl<engine::ui::Text>("TxtName")->text(), "青璃");
  EXPECT_EQ(lobby.GetControl<engine::ui::Image>("HeroIcon")->sprite().path, "UI/Role/HeroIcon_2");
}

TEST_F(Heroes, AVideoThatPaysAfterThePanelClosedStillUnlocks) {
  open<HeroPanel>(UILayer_Enum::Bottom);
  click(heroes(), "BtnComItem_2");
  click(heroes(), "BtnUnLock");
  UIManager::Instance().HidePanel("HeroPanel", true);
  engine->runFrames(1);
  watchVideo();
  EXPECT_NE(ConfigManger::Instance().GetHeroData(2), nullptr);
  EXPECT_EQ(saved().HeroDataList.back().ID, 2);
}
