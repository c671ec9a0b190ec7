/*
 * Adds Main to the component registry the caller passes in.
 */
#include "game/flow/FlowComponents.h"

#include "engine/assets/ComponentRegistry.h"
#include "game/flow/Main.h"

void RegisterFlowComponents(engine::ComponentRegistry& registry) {
  registry.add<Main>();
}
