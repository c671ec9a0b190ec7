#include "game/setup/GameSetup.h"

#include "engine/setup/EngineSetup.h"
#include "game/effects/EffectsComponents.h"
#include "game/extras/ExtrasComponents.h"
#include "game/flow/FlowComponents.h"
#include "game/foundation/FoundationComponents.h"
#include "game/menus/MenusComponents.h"
#include "game/online/OnlineComponents.h"
#include "game/race/RaceComponents.h"

void RegisterGameComponents(engine::ComponentRegistry& registry) {
  RegisterFoundationComponents(registry);
  RegisterOnlineComponents(registry);
  RegisterMenusComponents(registry);
  RegisterFlowComponents(registry);
  RegisterRaceComponents(registry);
  RegisterEffectsComponents(registry);
  RegisterExtrasComponents(registry);
}

std::unique_ptr<engine::Engine> CreateGameEngine(const engine::EngineOptions& options) {
  auto engine = engine::createEngine(options);
  RegisterGameComponents(engine->registry());
  return engine;
}
