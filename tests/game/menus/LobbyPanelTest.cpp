/*
 * Checks the lobby: its header with money, hero name and level, the three tabs with their marker,
 * and the stone item that opens the grants. Opening the lobby opens the adventure tab's panel as
 * well, and hiding it closes whichever tab panel is open. The header is filled when the lobby
 * opens and afterwards follows the currency message that money changes send. One test feeds in a
 * record with impossible values to see that it is repaired on reading, before a panel uses it.
 */
#include <gtest/gtest.h>

#include "engine/assets/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/data/UserDataRepair.h"
#include "game/menus/AddMoneyPanel.h"
#include "game/menus/AdventurePanel.h"
#include "game/menus/HeroPanel.h"
#include "game/menus/LobbyPanel.h"
#include "game/menus/WeaponPanel.h"
#include "tests/game/support/AssetOverlay.h"
#include "tests/game/support/LobbyFixture.h"

namespace {

class Lobby : public LobbyFixture {
 protected:
  LobbyPanel& lobby() { return *panel<LobbyPanel>(); }
  std::string text(const char* name) { return lobby().GetControl<engine::ui::Text>(name)->text(); }
  // Local positions, as in buttonX(), so the two compare directly once the marker offset is
  // subtracted.
  float markerX() { return lobby().Selected->localPosition().x; }
  AssetOverlay overlay;
  float buttonX(const char* name) {
    return lobby().GetControl<engine::ui::Button>(name)->transform().localPosition().x;
  }
  // The shipped lobby with one more button in the middle, which is none of the tabs.
  void addOtherButton() {
    // The copy keeps the loaded prefab itself unchanged. Below, children still refers to the array
    // inside lobby, so a push into it reaches the dumped text.
    engine::Json lobby = engine::Resources::loadPrefab("Prefabs/UI/LobbyPanel").deepCopy();
    engine::Json children = lobby["children"];
    children.push(engine::Json::parse(R"({ "name": "BtnOther", "components": [
        { "type": "RectTransform", "sizeDelta": [240, 140] }, { "type": "Image" },
        { "type": "Button" } ] })"));
    overlay.write("Prefabs/UI/LobbyPanel.json", lobby.dump());
    // Drops any prefab loaded earlier, so the next load finds the written file. The helper
    // therefore has to run before the lobby is opened.
    engine::Resources::clearCache();
  }
  int openTabPanels() {
    // Each comparison adds 0 or 1, so this counts open tab panels: 1 is the normal state, and more
    // would mean a tab left its predecessor open.
    return (panel<HeroPanel>() != nullptr) + (panel<AdventurePanel>() != nullptr) +
           (panel<WeaponPanel>() != nullptr);
  }
};

}  // namespace

TEST_F(Lobby, StartsOnTheAdventureTabWithTheHeaderOfTheSave) {
  open<LobbyPanel>(UILayer_Enum::Middle);
  ASSERT_NE(panel<AdventurePanel>(), nullptr);
  EXPECT_EQ(openTabPanels(), 1);
  EXPECT_EQ(lobby().CurIndex(), 2);
  EXPECT_FLOAT_EQ(markerX(), buttonX("BtnAdventure") - LobbyPanel::kMarkerOffset);
  EXPECT_EQ(text("TxtMoney"), "5000");
  EXPECT_EQ(text("TxtName"), "凌云");
  EXPECT_EQ(text("TxtLv"), "炼气·一层");
  EXPECT_EQ(lobby().GetControl<engine::ui::Image>("HeroIcon")->sprite().path, "UI/Role/HeroIcon_1");
}

TEST_F(Lobby, HeaderFollowsTheCurrencyMessageOnlyWhileShown) {
  open<LobbyPanel>(UILayer_Enum::Middle);
  SenceManger::Instance().AddMoney(250);
  EXPECT_EQ(text("TxtMoney"), "5250");
  // Written straight into the record, which tells nobody. The header picks up the new name with
  // the message sent by the payment after it.
  user().CurHeroID = 2;
  ASSERT_TRUE(SenceManger::Instance().MinusMoney(50));
  EXPECT_EQ(text("TxtMoney"), "5200");
  EXPECT_EQ(text("TxtName"), "青璃");

  UIManager::Instance().HidePanel("LobbyPanel", true);
  // Checked before a frame runs, so the tab panels must close within the hide call itself.
  EXPECT_EQ(openTabPanels(), 0) << "the lobby's hide closes its tab panels";
  engine->runFrames(1);
  // A handler left behind would have the next money change call into a panel that is gone.
  EXPECT_TRUE(MessageManager::Instance().OnUpdateCurrencyMessageHandler.empty());
  SenceManger::Instance().AddMoney(800);  // during a run: nobody hears it
  open<LobbyPanel>(UILayer_Enum::Middle);
  // The money added while no lobby listened is read from the record on opening: 5200 + 800 = 6000.
  EXPECT_EQ(text("TxtMoney"), "6000");
}

TEST_F(Lobby, TabsRecreateTheirPanelAndMoveTheMarker) {
  addOtherButton();
  open<LobbyPanel>(UILayer_Enum::Middle);
  click(lobby(), "BtnHero");
  ASSERT_NE(panel<HeroPanel>(), nullptr);
  EXPECT_EQ(openTabPanels(), 1);
  EXPECT_FLOAT_EQ(markerX(), buttonX("BtnHero") - LobbyPanel::kMarkerOffset);

  click(*panel<HeroPanel>(), "BtnComItem_3");
  EXPECT_EQ(panel<HeroPanel>()->CurHeroID(), 3);
  click(lobby(), "BtnHero");  // the open tab again: a fresh panel at the equipped hero
  EXPECT_EQ(panel<HeroPanel>()->CurHeroID(), 1);

  click(lobby(), "BtnWeapon");
  EXPECT_NE(panel<WeaponPanel>(), nullptr);
  EXPECT_EQ(openTabPanels(), 1);
  EXPECT_FLOAT_EQ(markerX(), buttonX("BtnWeapon") - LobbyPanel::kMarkerOffset);
  float markerY = lobby().Selected->localPosition().y;

  click(lobby(), "BtnOther");
  EXPECT_EQ(openTabPanels(), 0);
  // A button that is no tab closes the open tab panel but leaves index and marker where the weapon
  // tab put them.
  EXPECT_EQ(lobby().CurIndex(), 3);
  EXPECT_FLOAT_EQ(markerX(), buttonX("BtnWeapon") - LobbyPanel::kMarkerOffset);
  EXPECT_FLOAT_EQ(lobby().Selected->localPosition().y, markerY);

  click(lobby(), "BtnAdventure");
  EXPECT_NE(panel<AdventurePanel>(), nullptr);
  EXPECT_EQ(lobby().CurIndex(), 2);
}

TEST_F(Lobby, StoneItemOpensTheGrantsOnceTheServerTimeIsKnown) {
  open<LobbyPanel>(UILayer_Enum::Middle);
  TipLog tips;
  newClock(false);
  click(lobby(), "ItemBg");
  EXPECT_EQ(panel<AddMoneyPanel>(), nullptr);
  EXPECT_EQ(tips.tips, std::vector<std::string>{"获取服务器时间失败，请稍后在试"});
  EXPECT_NE(panel<AdventurePanel>(), nullptr) << "the tab panels stay";

  newClock(true);
  waitForServerTime();
  click(lobby(), "ItemBg");
  // The reference turns false once its panel is destroyed. That shows the second panel is a new
  // one, which comparing plain pointers could not, as memory may be reused.
  engine::Ref<AddMoneyPanel> first(panel<AddMoneyPanel>());
  ASSERT_TRUE(first);
  // The open grant panel's backdrop covers the lobby from the pointer; from code, the
  // stone item closes it and opens a fresh one.
  lobby().ItemBg->click();
  engine->runFrames(1);
  EXPECT_FALSE(first);
  EXPECT_NE(panel<AddMoneyPanel>(), nullptr);
}

TEST_F(Lobby, ASaveNamingRowsTheTablesLackIsRepairedAndTheLobbyBuildsWhole) {
  // None of these values is usable: the hero, weapon and mode do not exist and the money is
  // negative. After the read they are expected as hero 1, weapon 1, mode 1 and 0 money.
  user().CurHeroID = 99999;
  user().HeroDataList.push_back({99999, 1, 0, 0, 0, 0, 0});
  user().CurWeaponID = 77;
  user().CurModeID = 9;
  user().CurMoney = -10;
  ConfigManger::Instance().SaveJson();
  // Reading the save back is what triggers the repair, so it has to come before the lobby opens.
  ConfigManger::Instance().ReadJson("player");

  open<LobbyPanel>(UILayer_Enum::Middle);
  EXPECT_EQ(text("TxtName"), "凌云");
  EXPECT_EQ(text("TxtLv"), "炼气·一层");
  EXPECT_EQ(text("TxtMoney"), "0");
  ASSERT_NE(panel<AdventurePanel>(), nullptr);
  EXPECT_TRUE(panel<AdventurePanel>()->GetControl<engine::ui::Toggle>("Toggle_1")->isOn());
  click(lobby(), "BtnHero");
  ASSERT_NE(panel<HeroPanel>(), nullptr);
  EXPECT_EQ(panel<HeroPanel>()->CurHeroID(), 1);
  click(lobby(), "BtnWeapon");
  ASSERT_NE(panel<WeaponPanel>(), nullptr);
  EXPECT_EQ(user().CurWeaponID, 1);
  // The repair keeps every map that has a scene.
  EXPECT_EQ(SenceManger::Instance().SenceList.size(),
            static_cast<std::size_t>(UserDataRepair::kLastMapID));
}
