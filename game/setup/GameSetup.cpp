/*
 * Assembles the engine for the game: CreateGameEngine creates it from the options, fills its
 * registries with the component types and renderer features of each game area, and only then hands
 * it out. A caller can therefore load scenes that name these types at once. The replay condition
 * is added by a separate call.
 */
#include "game/setup/GameSetup.h"

#include "engine/replay/ReplayConditions.h"
#include "engine/setup/EngineSetup.h"
#include "game/devaids/DevAidsComponents.h"
#include "game/effects/EffectsComponents.h"
#include "game/extras/ExtrasComponents.h"
#include "game/flow/FlowComponents.h"
#include "game/foundation/FoundationComponents.h"
#include "game/foundation/UIManager.h"
#include "game/menus/MenusComponents.h"
#include "game/online/OnlineComponents.h"
#include "game/race/RaceComponents.h"

void RegisterGameComponents(engine::ComponentRegistry& registry,
                            engine::RendererFeatureRegistry& features) {
  RegisterFoundationComponents(registry);
  RegisterOnlineComponents(registry);
  RegisterMenusComponents(registry);
  RegisterFlowComponents(registry);
  RegisterRaceComponents(registry);
  // Effects also takes the feature registry, because it supplies renderer features besides
  // components.
  RegisterEffectsComponents(registry, features);
  RegisterExtrasComponents(registry);
  RegisterDevAidsComponents(registry);
}

namespace {

// Open: registered, alive, shown, and not on its way out at the end of this frame.
bool PanelIsOpen(const std::string& panelName) {
  // Without a UI manager no panel can be open, so the answer is false and Instance is not called.
  if (!UIManager::HasInstance())
    return false;
  const auto& panels = UIManager::Instance().panelDict;
  auto it = panels.find(panelName);
  // An entry can remain in the dictionary with an empty reference, which counts as closed.
  if (it == panels.end() || !it->second)
    return false;
  const engine::GameObject& object = it->second->gameObject();
  return object.activeInHierarchy() && !object.destroyRequested();
}

}  // namespace

void AddGameReplayConditions(engine::ReplayConditions& conditions) {
  conditions.add("PANEL", PanelIsOpen);
}

std::unique_ptr<engine::Engine> CreateGameEngine(const engine::EngineOptions& options) {
  auto engine = engine::createEngine(options);
  RegisterGameComponents(engine->registry(), engine->rendererFeatures());
  return engine;
}
