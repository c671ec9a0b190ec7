#include "game/setup/GameSetup.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/setup/EngineSetup.h"
#include "game/effects/SceneryScatter.h"
#include "game/extras/ExtrasComponents.h"
#include "game/flow/Main.h"
#include "game/foundation/AudioManager.h"
#include "game/menus/LoadingPanel.h"
#include "game/menus/SystemPanel.h"
#include "game/online/TimeManager.h"
#include "game/race/CheckCollision.h"
#include "game/race/EnergyItem.h"
#include "game/race/HiddenWeapon.h"
#include "game/race/NPCAI.h"
#include "game/race/SpeedItem.h"
#include "game/race/StoneItem.h"
#include "game/race/TaskItem.h"

void RegisterGameComponents(engine::ComponentRegistry& registry) {
  registry.add<AudioManager>();
  registry.add<TimeManager>();
  registry.add<SystemPanel>();
  registry.add<LoadingPanel>();
  registry.add<Main>();
  registry.add<NPCAI>();
  registry.add<CheckCollision>();
  registry.add<StoneItem>();
  registry.add<EnergyItem>();
  registry.add<SpeedItem>();
  registry.add<HiddenWeapon>();
  registry.add<TaskItem>();
  registry.add<SceneryScatter>();
  RegisterExtrasComponents(registry);
}

std::unique_ptr<engine::Engine> CreateGameEngine(const engine::EngineOptions& options) {
  auto engine = engine::createEngine(options);
  RegisterGameComponents(engine->registry());
  return engine;
}
