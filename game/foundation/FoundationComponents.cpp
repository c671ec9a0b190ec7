/*
 * Adds AudioManager to the component registry that the caller passes in.
 */
#include "game/foundation/FoundationComponents.h"

#include "engine/assets/ComponentRegistry.h"
#include "game/foundation/AudioManager.h"

void RegisterFoundationComponents(engine::ComponentRegistry& registry) {
  registry.add<AudioManager>();
}
