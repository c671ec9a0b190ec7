/*
 * Assembles an Engine from its modules in a fixed order and hands ownership of it to the caller.
 */
#include "engine/setup/EngineSetup.h"

#include "engine/anim/AnimationModule.h"
#include "engine/audio/AudioModule.h"
#include "engine/net/HttpModule.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/RenderModule.h"
#include "engine/ui/UiModule.h"
#include "engine/window/WindowModule.h"

namespace engine {

std::unique_ptr<Engine> createEngine(const EngineOptions& options) {
  auto engine = std::make_unique<Engine>(options);
  // First: every frame starts with the window's input.
  auto& windows = engine->addModule(std::make_unique<WindowModule>());
  // The renderer receives a pointer to the window module, so that module has to exist first and
  // the engine must keep it while the renderer uses it.
  engine->addModule(std::make_unique<RenderModule>(
      RenderOptions{options.headless, options.offscreen, options.width, options.height}, &windows));
  engine->addModule(std::make_unique<PhysicsWorld>());
  engine->addModule(std::make_unique<AnimationModule>());
  engine->addModule(std::make_unique<AudioModule>(options.headless));
  // The flag is the reverse of the audio module's: true here means a run that is not headless,
  // offscreen runs included.
  engine->addModule(std::make_unique<HttpModule>(!options.headless));
  engine->addModule(std::make_unique<ui::UiModule>());
  return engine;
}

}  // namespace engine
