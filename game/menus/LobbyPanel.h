#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/foundation/PanelControl.h"
#include "game/foundation/UIPanelBase.h"

// The lobby between runs: the header (balance, equipped hero's name, level and
// icon), the three tabs whose panels open on the Bottom layer beneath it, and the
// stone item that opens the stone grants.
class LobbyPanel : public UIPanelBase {
  ENGINE_COMPONENT(LobbyPanel)
 public:
  void serialize(engine::Fields& fields) override;
  void Hide() override;
  void Refresh() override;
  void OnUpdateCurrencyMessageHandler();

  // The tab marker; its x follows the open tab.
  engine::Ref<engine::Transform> Selected;

  PanelControl<engine::ui::Text> TxtMoney{this, "TxtMoney"};
  PanelControl<engine::ui::Text> TxtName{this, "TxtName"};
  PanelControl<engine::ui::Text> TxtLv{this, "TxtLv"};
  PanelControl<engine::ui::Image> HeroIcon{this, "HeroIcon"};
  PanelControl<engine::ui::Button> BtnHero{this, "BtnHero"};
  PanelControl<engine::ui::Button> BtnAdventure{this, "BtnAdventure"};
  PanelControl<engine::ui::Button> BtnWeapon{this, "BtnWeapon"};
  PanelControl<engine::ui::Button> ItemBg{this, "ItemBg"};

  int CurIndex() const { return _curIndex; }

  // How far left of its tab button the marker stands, in canvas units.
  static constexpr float kMarkerOffset = 25.0f;

 protected:
  void onEnable() override;
  void onDisable() override;
  void start() override;
  void OnClick(const std::string& btnName, engine::ui::Button* button) override;

 private:
  static void HideTabPanels();
  const PanelControl<engine::ui::Button>& TabButton() const;

  // 1 Hero, 2 Adventure, 3 Sword.
  int _curIndex = 2;
};
