#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "game/foundation/NumberedControls.h"
#include "game/foundation/PanelControl.h"
#include "game/foundation/UIPanelBase.h"
#include "game/menus/SlotLock.h"

// The Sword tab: one of the five swords with its level, its stat bonus and a
// turning 3D preview; unlock (by video or stones), equip, and strengthen the
// equipped sword for a fixed price a level.
class WeaponPanel : public UIPanelBase {
  ENGINE_COMPONENT(WeaponPanel)
 public:
  void serialize(engine::Fields& fields) override;
  void Refresh() override;
  // The stat text of a [stat id, base value] pair at a level.
  static std::string GetValue(const std::vector<int>& property, int lv);

  // Parent of the preview; the template places it under its preview camera.
  engine::Ref<engine::Transform> WeaponRoot;

  PanelControl<engine::ui::Text> TxtLv{this, "TxtLv"};
  PanelControl<engine::ui::Text> TxtValue{this, "TxtValue"};
  PanelControl<engine::ui::Text> TxtCount{this, "TxtCount"};
  PanelControl<engine::ui::Button> BtnStrengthen{this, "BtnStrengthen"};
  PanelControl<engine::ui::Button> BtnUnLock{this, "BtnUnLock"};
  PanelControl<engine::ui::Button> BtnUnLock2{this, "BtnUnLock2"};
  PanelControl<engine::ui::Button> BtnReplace{this, "BtnReplace"};
  NumberedControls<engine::ui::Button> BtnComItem_{
      this, "BtnComItem_", 1, 5, {"Selected", SlotLock::kIcon, SlotLock::kLock}};

  int CurWeaponID() const { return _curWeaponID; }

  static constexpr int kStrengthenPrice = 1000;

 protected:
  void start() override;
  void OnClick(const std::string& btnName, engine::ui::Button* button) override;

 private:
  void Strengthen();
  void RebuildPreview();

  int _curWeaponID = 1;
  int _needMoney = 0;
};
