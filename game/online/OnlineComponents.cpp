/*
 * Adds the clock, the login screen and the rewarded-video front to the registry the caller passes
 * in.
 */
#include "game/online/OnlineComponents.h"

#include "engine/assets/ComponentRegistry.h"
#include "game/online/Example.h"
#include "game/online/LoginPanel.h"
#include "game/online/TimeManager.h"

void RegisterOnlineComponents(engine::ComponentRegistry& registry) {
  registry.add<TimeManager>();
  registry.add<LoginPanel>();
  registry.add<Example>();
}
