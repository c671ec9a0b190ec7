/*
 * Draws the lobby header and switches between the three tab panels, which are separate panels
 * opened through UIManager. The tab index drives both the marker's position and the panel that is
 * shown, so a click sets it before Refresh runs. While enabled, the lobby listens for the currency
 * message and redraws the header whenever another panel publishes it.
 */
#include "game/menus/LobbyPanel.h"

#include <string>

#include "engine/assets/Fields.h"
#include "engine/ui/Button.h"
#include "game/data/ConfigManger.h"
#include "game/foundation/GameUtil.h"
#include "game/foundation/MessageManager.h"
#include "game/foundation/UIManager.h"
#include "game/menus/AdventurePanel.h"
#include "game/menus/HeroPanel.h"
#include "game/menus/WeaponPanel.h"

namespace ui = engine::ui;

void LobbyPanel::serialize(engine::Fields& fields) {
  fields.field("Selected", Selected);
}

void LobbyPanel::onEnable() {
  MessageManager::Instance().OnUpdateCurrencyMessageHandler.subscribe(
      this, &LobbyPanel::OnUpdateCurrencyMessageHandler);
}

// Mirrors onEnable with the same object and method, so a disabled lobby is no longer called.
void LobbyPanel::onDisable() {
  MessageManager::Instance().OnUpdateCurrencyMessageHandler.unsubscribe(
      this, &LobbyPanel::OnUpdateCurrencyMessageHandler);
}

void LobbyPanel::start() {
  // Matches the initial tab index of 2, so that marker and open panel agree from the start.
  UIManager::Instance().ShowPanel<AdventurePanel>(UILayer_Enum::Bottom);
  Refresh();
}

void LobbyPanel::OnUpdateCurrencyMessageHandler() {
  Refresh();
}

const PanelControl<ui::Button>& LobbyPanel::TabButton() const {
  switch (_curIndex) {
    case 1:
      return BtnHero;
    case 3:
      return BtnWeapon;
    default:
      return BtnAdventure;
  }
}

void LobbyPanel::Refresh() {
  engine::Vec3 marker = Selected->localPosition();
  // Only x changes, so the marker keeps its own height and depth. A button at x 200 puts it at
  // 175.
  marker.x = TabButton()->transform().localPosition().x - kMarkerOffset;
  Selected->setLocalPosition(marker);

  ConfigManger& config = ConfigManger::Instance();
  const ::UserData& user = config.UserData;
  TxtMoney->setText(std::to_string(user.CurMoney));
  TxtName->setText(config.Table.TbHero().Get(user.CurHeroID).Name);
  const auto& rung = config.Table.TbLingmai().Get(config.GetHeroLv(user.CurHeroID));
  TxtLv->setText(rung.Name + "·" + rung.Stage);
  HeroIcon->setSprite("UI/Role/HeroIcon_" + std::to_string(user.CurHeroID));
}

void LobbyPanel::HideTabPanels() {
  UIManager& panels = UIManager::Instance();
  panels.HidePanel<HeroPanel>(true);
  panels.HidePanel<WeaponPanel>(true);
  panels.HidePanel<AdventurePanel>(true);
}

void LobbyPanel::OnClick(const std::string& btnName, ui::Button* button) {
  UIPanelBase::OnClick(btnName, button);
  // Handled before the tabs are hidden, so the open tab stays in place behind the grant panel.
  if (btnName == ItemBg.Name()) {
    // A grant panel already open starts again from fresh.
    UIManager::Instance().HidePanel("AddMoneyPanel", true);
    GameUtil::ShowAddMoney(false);
    return;
  }
  HideTabPanels();
  if (btnName == BtnHero.Name()) {
    _curIndex = 1;
  } else if (btnName == BtnWeapon.Name()) {
    _curIndex = 3;
  } else if (btnName == BtnAdventure.Name()) {
    _curIndex = 2;
  } else {
    return;
  }
  Refresh();
  UIManager& panels = UIManager::Instance();
  switch (_curIndex) {
    case 1:
      panels.ShowPanel<HeroPanel>(UILayer_Enum::Bottom);
      break;
    case 3:
      panels.ShowPanel<WeaponPanel>(UILayer_Enum::Bottom);
      break;
    default:
      panels.ShowPanel<AdventurePanel>(UILayer_Enum::Bottom);
      break;
  }
}

void LobbyPanel::Hide() {
  UIPanelBase::Hide();
  // The tab panels are not closed by the base Hide, so they are taken down here along with the
  // lobby.
  HideTabPanels();
}
