#include "engine/setup/InputReplaySetup.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/ProcessMemory.h"
#include "engine/render/RenderModule.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {

bool sceneIsLoaded(const std::string& nameOrPath) {
  World& world = World::current();
  const Scene& scene = world.activeScene();
  return !world.sceneLoadPending() && (scene.name() == nameOrPath || scene.path() == nameOrPath);
}

bool takePicture(const std::string& name) {
  RenderModule* renderer = RenderModule::current();
  if (!renderer)
    return false;
  if (!renderer->drawsPixels()) {
    Log::info("no picture ", name, ": nothing is drawn in this run");
    return true;
  }
  return renderer->saveScreenshot(name + ".png");
}

std::optional<std::string> textShownBy(const std::string& objectName) {
  GameObject* object = GameObject::find(objectName);
  auto* text = object ? object->getComponent<ui::Text>() : nullptr;
  if (!text)
    return std::nullopt;
  return text->text();
}

}  // namespace

InputReplayModule& addInputReplay(Engine& engine, InputReplay replay, ReplayConditions conditions) {
  conditions.add("SCENE", sceneIsLoaded);
  conditions.add("OBJECT",
                 [](const std::string& name) { return GameObject::find(name) != nullptr; });
  InputReplayModule::Actions actions;
  actions.screenshot = takePicture;
  actions.reportCounts = [&engine](const std::string& label) { logLiveCounts(engine, label); };
  actions.shownText = textShownBy;
  return engine.addModule(
      std::make_unique<InputReplayModule>(std::move(replay), std::move(conditions), actions));
}

void logLiveCounts(const Engine& engine, const std::string& label) {
  Log::info("live counts at ", label, ": ", engine.liveCounts().describe(),
            " resident-kb=", ProcessMemory::residentBytes() / 1024);
}

}  // namespace engine
