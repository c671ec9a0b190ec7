#include "game/menus/MenusComponents.h"

#include "engine/assets/ComponentRegistry.h"
#include "game/menus/LoadingPanel.h"
#include "game/menus/PausePanel.h"
#include "game/menus/ResurrectionPanel.h"
#include "game/menus/SettlementPanel.h"
#include "game/menus/SystemPanel.h"

void RegisterMenusComponents(engine::ComponentRegistry& registry) {
  registry.add<SystemPanel>();
  registry.add<LoadingPanel>();
  registry.add<SettlementPanel>();
  registry.add<PausePanel>();
  registry.add<ResurrectionPanel>();
}
