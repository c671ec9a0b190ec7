/*
 * Adds the menu component types to the registry one by one, then lets ServerClockPanels do its own
 * registration. A new component in this folder needs its own entry here before scenes or templates
 * can name it.
 */
#include "game/menus/MenusComponents.h"

#include "engine/assets/ComponentRegistry.h"
#include "game/menus/AddMoneyPanel.h"
#include "game/menus/AdventurePanel.h"
#include "game/menus/EscapeKey.h"
#include "game/menus/HeroPanel.h"
#include "game/menus/LoadingPanel.h"
#include "game/menus/LobbyPanel.h"
#include "game/menus/OnHookPanel.h"
#include "game/menus/PausePanel.h"
#include "game/menus/ResurrectionPanel.h"
#include "game/menus/ServerClockPanels.h"
#include "game/menus/SettlementPanel.h"
#include "game/menus/SystemPanel.h"
#include "game/menus/WeaponPanel.h"
#include "game/menus/WeaponUI.h"

void RegisterMenusComponents(engine::ComponentRegistry& registry) {
  registry.add<SystemPanel>();
  registry.add<LoadingPanel>();
  registry.add<LobbyPanel>();
  registry.add<AdventurePanel>();
  registry.add<HeroPanel>();
  registry.add<WeaponPanel>();
  registry.add<WeaponUI>();
  registry.add<AddMoneyPanel>();
  registry.add<OnHookPanel>();
  registry.add<SettlementPanel>();
  registry.add<PausePanel>();
  registry.add<ResurrectionPanel>();
  registry.add<EscapeKey>();
  // Takes no registry, unlike the entries above: this step is separate from making component types
  // known by name.
  ServerClockPanels::Register();
}
