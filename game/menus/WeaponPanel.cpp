#include "game/menus/WeaponPanel.h"

#include "engine/assets/Fields.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/data/ConfigManger.h"
#include "game/flow/SenceManger.h"
#include "game/foundation/GameUtil.h"
#include "game/menus/WeaponUI.h"

namespace ui = engine::ui;

void WeaponPanel::serialize(engine::Fields& fields) {
  fields.field("WeaponRoot", WeaponRoot);
}

void WeaponPanel::start() {
  _curWeaponID = ConfigManger::Instance().UserData.CurWeaponID;
  Refresh();
}

std::string WeaponPanel::GetValue(const std::vector<int>& property, int lv) {
  const auto& name = ConfigManger::Instance().Table.TbProperty().Get(property.at(0)).Name;
  return name + " + " + std::to_string(lv + property.at(1) - 1) + "%";
}

void WeaponPanel::Refresh() {
  ConfigManger& config = ConfigManger::Instance();
  const auto& row = config.Table.TbWeapon().Get(_curWeaponID);
  _needMoney = row.Price;
  int level = config.GetWeaponLv(_curWeaponID);
  TxtLv->setText(row.Name + " Lv." + std::to_string(level));
  TxtValue->setText(GetValue(row.Property.at(0), level));
  TxtCount->setText("x" + std::to_string(row.Price));

  ShowButtons(config.IsUnlockWeapon(_curWeaponID), _curWeaponID == config.UserData.CurWeaponID,
              row.Price);
  for (int i = BtnComItem_.First(); i <= BtnComItem_.Last(); ++i) {
    BtnComItem_[i].Child("Selected").setActive(i == _curWeaponID);
    SlotLock::Show(BtnComItem_[i], !config.IsUnlockWeapon(i));
  }
  RebuildPreview();
}

void WeaponPanel::ShowButtons(bool owned, bool equipped, int price) {
  BtnStrengthen->gameObject().setActive(owned && equipped);
  BtnReplace->gameObject().setActive(owned && !equipped);
  BtnUnLock->gameObject().setActive(!owned && price == 0);
  BtnUnLock2->gameObject().setActive(!owned && price > 0);
}

void WeaponPanel::RebuildPreview() {
  engine::Transform& root = *WeaponRoot;
  for (int i = 0; i < root.childCount(); ++i)
    engine::GameObject::destroy(root.child(i)->gameObject());
  engine::GameObject& sword = engine::Resources::instantiate("Prefabs/Weapon/weapone_" +
                                                             std::to_string(_curWeaponID) + "_a");
  engine::Transform& t = sword.transform();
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
    Replace();
  } else if (btnName == BtnUnLock.Name()) {
    AskUnlockVideo();
  } else if (btnName == BtnUnLock2.Name()) {
    UnlockByPrice();
  } else {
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
  config.AddWeaponLv(_curWeaponID, 1);
  config.SaveJson();
  Refresh();
  int statID = config.Table.TbWeapon().Get(_curWeaponID).Property.at(0).at(0);
  GameUtil::ShowTips(config.Table.TbProperty().Get(statID).Name + "+1%");
}

void WeaponPanel::Replace() {
  ConfigManger& config = ConfigManger::Instance();
  config.UserData.CurWeaponID = _curWeaponID;
  config.SaveJson();
  Refresh();
  GameUtil::ShowTips("替换成功！");
}

void WeaponPanel::UnlockByPrice() {
  if (!SenceManger::Instance().MinusMoney(_needMoney))
    return;
  ConfigManger& config = ConfigManger::Instance();
  config.UnlockWeaponData(_curWeaponID);
  config.SaveJson();
  Refresh();
  GameUtil::ShowTips("解锁成功！");
}

void WeaponPanel::AskUnlockVideo() {
  engine::Ref<WeaponPanel> self(this);
  int shown = _curWeaponID;
  SenceManger::Instance().LoadRewardAd([self, shown] { OnUnlockVideoComplete(self, shown); });
}

void WeaponPanel::OnUnlockVideoComplete(engine::Ref<WeaponPanel> panel, int weaponID) {
  if (panel)
    weaponID = panel->_curWeaponID;
  ConfigManger& config = ConfigManger::Instance();
  config.UnlockWeaponData(weaponID);
  config.SaveJson();
  if (panel)
    panel->Refresh();
  GameUtil::ShowTips("解锁成功！");
}
