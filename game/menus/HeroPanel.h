#pragma once

#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/foundation/NumberedControls.h"
#include "game/foundation/PanelControl.h"
#include "game/foundation/UIPanelBase.h"
#include "game/menus/SlotLock.h"

// The Hero tab: one of the three heroes with its four stat bonuses, its level on
// the strengthening ladder and its prices; unlock (by video or stones), equip,
// and strengthen the equipped hero.
class HeroPanel : public UIPanelBase {
  ENGINE_COMPONENT(HeroPanel)
 public:
  void Refresh() override;

  // The stats 101 to 104: spirit power, speed, dash speed, dash duration.
  NumberedControls<engine::ui::Text> TxtValue_{this, "TxtValue_", 1, 4};
  PanelControl<engine::ui::Text> TxtUnLockCount{this, "TxtUnLockCount"};
  PanelControl<engine::ui::Text> TxtStrengthenCount{this, "TxtStrengthenCount"};
  PanelControl<engine::ui::Text> TxtName{this, "TxtName"};
  PanelControl<engine::ui::Text> TxtLv{this, "TxtLv"};
  PanelControl<engine::ui::Image> ImageHero{this, "ImageHero"};
  PanelControl<engine::ui::Image> SpiritualPower{this, "SpiritualPower"};
  PanelControl<engine::ui::Button> BtnStrengthen{this, "BtnStrengthen"};
  PanelControl<engine::ui::Button> BtnReplace{this, "BtnReplace"};
  PanelControl<engine::ui::Button> BtnUnLock{this, "BtnUnLock"};
  PanelControl<engine::ui::Button> BtnUnLock2{this, "BtnUnLock2"};
  NumberedControls<engine::ui::Button> BtnComItem_{
      this, "BtnComItem_", 1, 3, {"Selected", SlotLock::kIcon, SlotLock::kLock}};

  int CurHeroID() const { return _curHeroID; }

 protected:
  void start() override;
  void OnClick(const std::string& btnName, engine::ui::Button* button) override;

 private:
  void Strengthen();

  int _maxLv = 0;
  int _curHeroID = 1;
  int _needUnlockMoney = 0;
  int _needUpgradeMoney = 0;
};
