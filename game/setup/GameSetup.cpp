#include "game/setup/GameSetup.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/setup/EngineSetup.h"
#include "game/foundation/AudioManager.h"
#include "game/menus/LoadingPanel.h"
#include "game/menus/SystemPanel.h"
#include "game/online/TimeManager.h"

void RegisterGameComponents(engine::ComponentRegistry& registry) {
  registry.add<AudioManager>();
  registry.add<TimeManager>();
  registry.add<SystemPanel>();
  registry.add<LoadingPanel>();
}

std::unique_ptr<engine::Engine> CreateGameEngine(const engine::EngineOptions& options) {
  auto engine = engine::createEngine(options);
  RegisterGameComponents(engine->registry());
  return engine;
}
