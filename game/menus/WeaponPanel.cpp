/*
 * Shows one sword at a time, the one in _curWeaponID, which is separate from the equipped sword in
 * the player's record. start begins with the equipped one, and a slot click changes the shown one;
 * Refresh then redraws texts, buttons, slots and preview from both. Equipping and unlocking go
 * through OwnedItemFlow, which saves and calls Refresh back, while strengthening is done here.
 */
#include "game/menus/WeaponPanel.h"

#include "engine/assets/Fields.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/data/ConfigManger.h"
#include "game/flow/SenceManger.h"
#include "game/foundation/GameUtil.h"
#include "game/menus/OwnedItemFlow.h"
#include "game/menus/WeaponUI.h"

namespace ui = engine::ui;

namespace {

// The lobby header shows no sword; a video unlock tips as one by price does.
const OwnedItemFlow::Kind kSwords{&ConfigManger::UnlockWeaponData, &UserData::CurWeaponID, nullptr,
                                  true};

}  // namespace

void WeaponPanel::serialize(engine::Fields& fields) {
  fields.field("WeaponRoot", WeaponRoot);
}

void WeaponPanel::start() {
  _curWeaponID = ConfigManger::Instance().UserData.CurWeaponID;
  Refresh();
}

// The bonus is level + base - 1, so level 1 shows the base itself: with base 5, level 3 gives 3 +
// 5 - 1 = 7%. The pair must hold both entries, as at() throws on a shorter one.
std::string WeaponPanel::GetValue(const std::vector<int>& property, int lv) {
  const auto& name = ConfigManger::Instance().Table.TbProperty().Get(property.at(0)).Name;
  return name + " + " + std::to_string(lv + property.at(1) - 1) + "%";
}

void WeaponPanel::Refresh() {
  ConfigManger& config = ConfigManger::Instance();
  const auto& row = config.Table.TbWeapon().Get(_curWeaponID);
  // Kept for the paid unlock, so the click charges the price of the sword last drawn.
  _needMoney = row.Price;
  int level = config.GetWeaponLv(_curWeaponID);
  TxtLv->setText(row.Name + " Lv." + std::to_string(level));
  TxtValue->setText(GetValue(row.Property.at(0), level));
  TxtCount->setText("x" + std::to_string(row.Price));

  // The order must follow OwnedItemFlow::Buttons: strengthen, replace, video unlock, paid unlock.
  // All four have the same type, so a swap would still compile.
  OwnedItemFlow::ShowButtons({*BtnStrengthen, *BtnReplace, *BtnUnLock, *BtnUnLock2},
                             config.IsUnlockWeapon(_curWeaponID),
                             _curWeaponID == config.UserData.CurWeaponID, row.Price);
  // The slot number doubles as the sword id, so the weapon table needs rows 1 to 5.
  for (int i = BtnComItem_.First(); i <= BtnComItem_.Last(); ++i) {
    BtnComItem_[i].Child("Selected").setActive(i == _curWeaponID);
    SlotLock::Show(BtnComItem_[i], !config.IsUnlockWeapon(i));
  }
  RebuildPreview();
}

void WeaponPanel::RebuildPreview() {
  engine::Transform& root = *WeaponRoot;
  // Refresh runs after every click that changes something; without this, swords would pile up
  // under the root.
  for (int i = 0; i < root.childCount(); ++i)
    engine::GameObject::destroy(root.child(i)->gameObject());
  // The prefab is chosen by id alone: sword 3 loads "Prefabs/Weapon/weapone_3_a".
  engine::GameObject& sword = engine::Resources::instantiate("Prefabs/Weapon/weapone_" +
                                                             std::to_string(_curWeaponID) + "_a");
  engine::Transform& t = sword.transform();
  // Parented before the local values are set, so that these count relative to the root and replace
  // the prefab's own placement.
  t.setParent(&root, false);
  t.setLocalEulerAngles({0, 0, 0});
  t.setLocalScale({1, 1, 1});
  t.setLocalPosition({0, 0, 0});
  sword.addComponent<WeaponUI>();
}

void WeaponPanel::OnClick(const std::string& btnName, ui::Button* button) {
  UIPanelBase::OnClick(btnName, button);
  if (btnName == BtnStrengthen.Name()) {
    Strengthen();
  } else if (btnName == BtnReplace.Name()) {
    OwnedItemFlow::Replace(kSwords, *this, _curWeaponID);
  } else if (btnName == BtnUnLock.Name()) {
    // The field itself is passed, not a copy, because the callback reads it again when the video
    // pays.
    OwnedItemFlow::AskUnlockVideo(kSwords, *this, _curWeaponID);
  } else if (btnName == BtnUnLock2.Name()) {
    OwnedItemFlow::UnlockByPrice(kSwords, *this, _curWeaponID, _needMoney);
  } else {
    // Picking a slot only changes what is shown; nothing is equipped or saved.
    for (int i = BtnComItem_.First(); i <= BtnComItem_.Last(); ++i) {
      if (btnName == BtnComItem_[i].Name()) {
        _curWeaponID = i;
        Refresh();
      }
    }
  }
}

void WeaponPanel::Strengthen() {
  // The same price at every level, whatever the table says.
  if (!SenceManger::Instance().MinusMoney(kStrengthenPrice))
    return;
  ConfigManger& config = ConfigManger::Instance();
  // Paid for first, then raised and saved, so a refused payment leaves the level alone.
  config.AddWeaponLv(_curWeaponID, 1);
  config.SaveJson();
  Refresh();
  // The first at(0) takes the first stat pair, the one Refresh displays, and the second its stat
  // id. One level adds 1 in GetValue, hence the fixed "+1%".
  int statID = config.Table.TbWeapon().Get(_curWeaponID).Property.at(0).at(0);
  GameUtil::ShowTips(config.Table.TbProperty().Get(statID).Name + "+1%");
}
