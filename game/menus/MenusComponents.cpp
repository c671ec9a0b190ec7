#include "game/menus/MenusComponents.h"

#include "engine/assets/ComponentRegistry.h"
#include "game/menus/LoadingPanel.h"
#include "game/menus/SystemPanel.h"

void RegisterMenusComponents(engine::ComponentRegistry& registry) {
  registry.add<SystemPanel>();
  registry.add<LoadingPanel>();
}
