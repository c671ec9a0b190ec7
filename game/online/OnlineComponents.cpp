#include "game/online/OnlineComponents.h"

#include "engine/assets/ComponentRegistry.h"
#include "game/online/TimeManager.h"

void RegisterOnlineComponents(engine::ComponentRegistry& registry) {
  registry.add<TimeManager>();
}
