/*
 * Checks the map and mode screen: paging through three maps, unlocking one by video, choosing a
 * mode, entering a run and opening the retreat panel. The page shown is the panel's own state,
 * while unlocked maps, the mode and the entered map live in the shared user record. Tests
 * therefore click, then look at the buttons, the live record and the save separately, since these
 * do not all change at the same moment. A panel takes its starting map and mode from the record,
 * so tests that need other values set them before it opens.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/menus/AdventurePanel.h"
#include "game/menus/LobbyPanel.h"
#include "game/menus/OnHookPanel.h"
#include "tests/game/support/LobbyFixture.h"

namespace {

class Adventure : public LobbyFixture {
 protected:
  AdventurePanel& adventure() { return *panel<AdventurePanel>(); }
  // A name without a button counts as hidden, so a false result does not prove that the button
  // exists.
  bool shown(const char* name) {
    auto* button = adventure().GetControl<engine::ui::Button>(name);
    return button && button->gameObject().activeSelf();
  }
  engine::ui::Toggle& toggle(int mode) {
    return *adventure().GetControl<engine::ui::Toggle>("Toggle_" + std::to_string(mode));
  }
};

}  // namespace

TEST_F(Adventure, PagerShowsEachMapWithItsArrowsAndLock) {
  open<AdventurePanel>(UILayer_Enum::Bottom);
  // The expected arrows stop at the ends: no left on map 1 and no right on map 3. Enter and unlock
  // exclude each other, so one flag describes both.
  struct Page {
    int map;
    bool left, right, enter;
  };
  // A fresh save owns map 1 only.
  for (Page p :
       {Page{1, false, true, true}, Page{2, true, true, false}, Page{3, true, false, false}}) {
    SCOPED_TRACE(p.map);
    EXPECT_EQ(adventure().CurMapID(), p.map);
    EXPECT_EQ(adventure().GetControl<engine::ui::Text>("TxtName")->text(),
              "地图" + std::to_string(p.map));
    EXPECT_EQ(adventure().GetControl<engine::ui::Image>("MapIcon")->sprite().path,
              "UI/Map/Map_" + std::to_string(p.map));
    EXPECT_EQ(shown("BtnLeft"), p.left);
    EXPECT_EQ(shown("BtnRight"), p.right);
    EXPECT_EQ(shown("BtnEnter"), p.enter);
    EXPECT_EQ(shown("BtnUnLock"), !p.enter);
    // Only pages with a right arrow are left this way, so the loop ends on map 3 and the left
    // click after it must give 2.
    if (p.right)
      click(adventure(), "BtnRight");
  }
  click(adventure(), "BtnLeft");
  EXPECT_EQ(adventure().CurMapID(), 2);
}

TEST_F(Adventure, OnlyACompletedVideoUnlocksTheMapShownWhenItPays) {
  open<AdventurePanel>(UILayer_Enum::Bottom);
  click(adventure(), "BtnRight");
  click(adventure(), "BtnUnLock");
  EXPECT_EQ(video->requests, 1);
  engine->runFrames(5);  // skipped or closed early: nothing completes
  EXPECT_FALSE(ConfigManger::Instance().IsUnlockMap(2));

  click(adventure(), "BtnUnLock");  // asked again, watched to the end
  TipLog tips;
  watchVideo();
  EXPECT_TRUE(ConfigManger::Instance().IsUnlockMap(2));
  // The size is tested first, and && keeps [1] from being read when the list is shorter.
  EXPECT_TRUE(saved().MapDataList.size() == 2u && saved().MapDataList[1].ID == 2);
  EXPECT_TRUE(shown("BtnEnter"));
  EXPECT_FALSE(shown("BtnUnLock"));
  EXPECT_EQ(tips.tips, std::vector<std::string>{"解锁成功！"});
}

TEST_F(Adventure, AVideoThatPaysAfterThePanelClosedUnlocksAndSavesOnly) {
  open<AdventurePanel>(UILayer_Enum::Bottom);
  click(adventure(), "BtnRight");
  // Going straight to map 3 while map 2 is still locked shows that maps need not be unlocked in
  // order.
  click(adventure(), "BtnRight");
  click(adventure(), "BtnUnLock");
  UIManager::Instance().HidePanel("AdventurePanel", true);
  engine->runFrames(1);
  ASSERT_EQ(panel<AdventurePanel>(), nullptr);
  TipLog tips;
  watchVideo();
  EXPECT_TRUE(ConfigManger::Instance().IsUnlockMap(3));
  EXPECT_EQ(saved().MapDataList.back().ID, 3);
  EXPECT_EQ(tips.tips, std::vector<std::string>{"解锁成功！"});
}

TEST_F(Adventure, ModeTogglesSaveTheModeSwitchedOn) {
  open<AdventurePanel>(UILayer_Enum::Bottom);
  EXPECT_TRUE(toggle(1).isOn());
  auto* sound = AudioManager::Instance()->SourceOf("Button");
  EXPECT_EQ(sound, nullptr) << "the saved mode's toggle was on already: no sound, no save";
  // Mode 1 is on at the start, so it comes last: each step then really switches a toggle, and a
  // step that changed nothing would prove no save.
  for (int mode : {3, 2, 1}) {
    engine::Rect r = engine::ui::RectTransform::of(toggle(mode).gameObject()).screenRect();
    engine::Input::movePointer({r.x + r.width / 2, r.y + r.height / 2});
    // Press and release get a frame each, so the interface sees the button held down before it is
    // let go, as with a real pointer.
    engine::Input::pressButton(0);
    engine->runFrames(1);
    engine::Input::releaseButton(0);
    engine->runFrames(1);
    EXPECT_EQ(user().CurModeID, mode);
    EXPECT_EQ(saved().CurModeID, mode);
    for (int other = 1; other <= 3; ++other)
      EXPECT_EQ(toggle(other).isOn(), other == mode) << "one group";
  }
}

TEST_F(Adventure, ANewPanelSwitchesOnTheSavedModeAndStartsAtTheSavedMap) {
  user().CurModeID = 3;
  user().CurMapID = 2;
  ConfigManger::Instance().SaveJson();
  open<AdventurePanel>(UILayer_Enum::Bottom);
  EXPECT_TRUE(toggle(3).isOn());
  EXPECT_FALSE(toggle(1).isOn());
  EXPECT_EQ(adventure().CurMapID(), 2);
  // Switching toggles on while the panel is being built must not write another mode over the saved
  // one.
  EXPECT_EQ(saved().CurModeID, 3);
}

TEST_F(Adventure, EnterClosesTheLobbyAndStartsARunOfTheShownMapAndMode) {
  ConfigManger::Instance().UnlockMapData(2);
  user().CurModeID = 3;
  // Saved while the current map is still 1. Entering changes the map in the live record only,
  // which is why the save is expected to say 1 further down.
  ConfigManger::Instance().SaveJson();
  // The lobby starts on its adventure tab, so this opens the adventure panel too.
  open<LobbyPanel>(UILayer_Enum::Middle);
  click(adventure(), "BtnRight");
  click(adventure(), "BtnEnter");
  SenceManger& flow = SenceManger::Instance();
  EXPECT_EQ(flow.Mode, 3);
  EXPECT_EQ(user().CurMapID, 2);
  EXPECT_EQ(saved().CurMapID, 1) << "the map reaches the save with the run's payout";
  EXPECT_EQ(panel<LobbyPanel>(), nullptr);
  EXPECT_EQ(panel<AdventurePanel>(), nullptr);
  EXPECT_NE(UIManager::Instance().GetPanel<UIPanelBase>("LoadingPanel"), nullptr);
  EXPECT_TRUE(engine->runUntil(
      [&] { return engine->world().activeScene().path() == "Scenes/Map/Demo_Scene_Hill"; }, 60));
}

TEST_F(Adventure, RetreatOpensOnceTheServerTimeIsKnown) {
  open<AdventurePanel>(UILayer_Enum::Bottom);
  waitForServerTime();
  click(adventure(), "BtnOnHook");
  EXPECT_NE(panel<OnHookPanel>(), nullptr);
  // The stamp was still zero in the fresh save, so opening the panel starts the retreat clock now.
  EXPECT_EQ(saved().OnHookTime, now());
}
