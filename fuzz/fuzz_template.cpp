// A template or a scene as the reader takes it from a file: parsed, then built
// with every component the game registers, then destroyed again.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <memory>
#include <string>

#include "engine/assets/Resources.h"
#include "engine/core/World.h"
#include "engine/runtime/Engine.h"
#include "fuzz/FuzzQuiet.h"
#include "game/setup/GameSetup.h"

namespace {

std::unique_ptr<engine::Engine> running;

void clearWorld(engine::World& world) {
  for (engine::Scene* scene : {&world.activeScene(), &world.persistentScene()}) {
    for (engine::GameObject* root : scene->rootObjects())
      engine::GameObject::destroy(*root);
  }
  world.flushDestroys();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  FuzzQuiet("template");
  engine::EngineOptions options;
  options.headless = true;
  running = CreateGameEngine(options);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string text(reinterpret_cast<const char*>(data), size);
  engine::World& world = running->world();
  try {
    engine::Json description = engine::Json::parse(text);
    if (description["objects"].isArray())
      engine::Resources::buildScene(description, "Scenes/Fuzz");
    else
      engine::Resources::instantiateDescription(description, nullptr, "Prefabs/Fuzz");
  } catch (const std::exception&) {
    // A clear error is the answer to a damaged file.
  }
  clearWorld(world);
  return 0;
}
