#include "game/effects/EffectsComponents.h"

#include "engine/assets/ComponentRegistry.h"
#include "game/effects/SceneryScatter.h"

void RegisterEffectsComponents(engine::ComponentRegistry& registry) {
  registry.add<SceneryScatter>();
}
