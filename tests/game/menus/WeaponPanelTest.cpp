/*
 * Checks the sword panel: what a slot shows, and how strengthening, unlocking and equipping change
 * the save. A click selects a slot, and the state of that sword decides which of the four buttons
 * is visible. Results are read both from the controls and from saved(), so a change that reached
 * the screen alone would fail. The last tests cover the turning preview and a video that ends
 * after the panel is gone.
 */
#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/menus/AddMoneyPanel.h"
#include "game/menus/LobbyPanel.h"
#include "game/menus/WeaponPanel.h"
#include "game/menus/WeaponUI.h"
#include "tests/game/support/LobbyFixture.h"
#include "tests/game/support/SlotLocks.h"

namespace {

class Swords : public LobbyFixture {
 protected:
  WeaponPanel& swords() { return *panel<WeaponPanel>(); }
  std::string text(const char* name) { return swords().GetControl<engine::ui::Text>(name)->text(); }
  // One digit for each button in the order of the list: \"1000\" is an equipped sword that can be
  // strengthened, \"0100\" one that is owned but not equipped, \"0010\" one unlocked by video and
  // \"0001\" one bought with stones.
  std::string buttons() {
    std::string out;
    for (const char* name : {"BtnStrengthen", "BtnReplace", "BtnUnLock", "BtnUnLock2"})
      out += swords().GetControl<engine::ui::Button>(name)->gameObject().activeSelf() ? '1' : '0';
    return out;
  }
  engine::Transform& root() { return *swords().WeaponRoot; }
  std::string locks() { return ShownSlotLocks(swords().BtnComItem_); }
  // Null unless the root has exactly one child, so an old preview left beside the new one fails
  // the test too.
  WeaponUI* preview() {
    engine::Transform& r = root();
    return r.childCount() == 1 ? r.child(0)->gameObject().getComponent<WeaponUI>() : nullptr;
  }
};

}  // namespace

TEST_F(Swords, EachSlotShowsItsLevelStatAndPrice) {
  open<WeaponPanel>(UILayer_Enum::Bottom);
  EXPECT_EQ(text("TxtLv"), "青锋剑 Lv.1");
  EXPECT_EQ(text("TxtValue"), "灵石回灵 + 5%");
  EXPECT_EQ(text("TxtCount"), "x0");
  EXPECT_EQ(buttons(), "1000");
  click(swords(), "BtnComItem_2");
  EXPECT_EQ(text("TxtLv"), "紫电剑 Lv.1");
  EXPECT_EQ(text("TxtValue"), "灵石加成 + 3%") << "an unowned sword shows its base value";
  EXPECT_EQ(text("TxtCount"), "x8000");
  EXPECT_EQ(buttons(), "0001");
  click(swords(), "BtnComItem_3");
  EXPECT_EQ(buttons(), "0010");
  EXPECT_EQ(saved().CurWeaponID, 1);
}

TEST_F(Swords, StrengtheningAlwaysCostsAThousand) {
  // 1999 pays for one step and leaves 999, one stone short of the next.
  user().CurMoney = 1999;
  ConfigManger::Instance().SaveJson();
  open<WeaponPanel>(UILayer_Enum::Bottom);
  TipLog tips;
  click(swords(), "BtnStrengthen");
  EXPECT_EQ(saved().CurMoney, 999);
  EXPECT_EQ(saved().WeaponDataList[0].Lv, 2);
  EXPECT_EQ(text("TxtLv"), "青锋剑 Lv.2");
  EXPECT_EQ(text("TxtValue"), "灵石回灵 + 6%");
  EXPECT_EQ(tips.tips, std::vector<std::string>{"灵石回灵+1%"});
  waitForServerTime();
  click(swords(), "BtnStrengthen");  // 999 is not enough
  EXPECT_EQ(saved().CurMoney, 999);
  EXPECT_EQ(saved().WeaponDataList[0].Lv, 2);
  // The refused press changes nothing in the save and opens the panel for more stones instead.
  EXPECT_NE(panel<AddMoneyPanel>(), nullptr);
}

TEST_F(Swords, UnlockByStonesOrVideoAndEquipWithoutTouchingTheHeader) {
  user().CurMoney = 9000;
  ConfigManger::Instance().SaveJson();
  open<LobbyPanel>(UILayer_Enum::Middle);
  click(*panel<LobbyPanel>(), "BtnWeapon");
  TipLog tips;
  EXPECT_EQ(locks(), "01111") << "a fresh save owns the first sword";
  click(swords(), "BtnComItem_2");
  click(swords(), "BtnUnLock2");
  EXPECT_EQ(locks(), "00111");
  EXPECT_EQ(saved().CurMoney, 1000);
  EXPECT_EQ(saved().WeaponDataList.back().ID, 2);
  EXPECT_EQ(buttons(), "0100");
  click(swords(), "BtnComItem_3");
  click(swords(), "BtnUnLock");
  watchVideo();
  EXPECT_EQ(locks(), "00011");
  EXPECT_EQ(saved().WeaponDataList.back().ID, 3);
  EXPECT_EQ(buttons(), "0100");
  click(swords(), "BtnReplace");
  // Equipping moves CurWeaponID and turns the buttons from \"0100\" to \"1000\" for the same slot.
  EXPECT_EQ(saved().CurWeaponID, 3);
  EXPECT_EQ(buttons(), "1000");
  EXPECT_EQ(tips.tips, (std::vector<std::string>{"解锁成功！", "解锁成功！", "替换成功！"}));
  // 9000 - 8000 = 1000: the sword unlocked by video and the swap cost no stones.
  EXPECT_EQ(panel<LobbyPanel>()->GetControl<engine::ui::Text>("TxtMoney")->text(), "1000");
}

TEST_F(Swords, ThePreviewIsTheRunsSwordTurningADegreeAFrame) {
  open<WeaponPanel>(UILayer_Enum::Bottom);
  ASSERT_NE(preview(), nullptr);
  EXPECT_EQ(root().child(0)->gameObject().name(), "weapone_1_a");
  EXPECT_FLOAT_EQ(preview()->Angle(), 1.0f);
  // One degree a frame: 1 + 358 = 359, and the next frame wraps to 0 instead of reaching 360.
  engine->runFrames(358);
  EXPECT_FLOAT_EQ(preview()->Angle(), 359.0f);
  engine->runFrames(1);
  EXPECT_FLOAT_EQ(preview()->Angle(), 0.0f);
  engine::Vec3 euler = root().child(0)->localEulerAngles();
  EXPECT_NEAR(euler.y, 0.0f, 1e-3f);
  EXPECT_NEAR(euler.z, 0.0f, 1e-3f);

  click(swords(), "BtnComItem_1");  // the shown slot again: a new preview from angle 0
  ASSERT_NE(preview(), nullptr);
  EXPECT_EQ(root().child(0)->gameObject().name(), "weapone_1_a");
  // Below 3 rather than exactly 0, because frames may pass during the click; the old preview's
  // angle must not carry over.
  EXPECT_LT(preview()->Angle(), 3.0f);
  click(swords(), "BtnComItem_5");
  ASSERT_NE(preview(), nullptr);
  EXPECT_EQ(root().child(0)->gameObject().name(), "weapone_5_a");
  EXPECT_EQ(root().child(0)->localScale(), (engine::Vec3{1, 1, 1}));
}

TEST_F(Swords, AVideoThatPaysAfterThePanelClosedStillUnlocks) {
  open<WeaponPanel>(UILayer_Enum::Bottom);
  click(swords(), "BtnComItem_3");
  click(swords(), "BtnUnLock");
  // The panel is closed while its video is pending. The unlock must not depend on the panel,
  // because the player has already earned it by watching.
  UIManager::Instance().HidePanel("WeaponPanel", true);
  engine->runFrames(1);
  TipLog tips;
  watchVideo();
  EXPECT_TRUE(ConfigManger::Instance().IsUnlockWeapon(3));
  EXPECT_EQ(saved().WeaponDataList.back().ID, 3);
  EXPECT_EQ(tips.tips, std::vector<std::string>{"解锁成功！"});
}
