#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/Settings.h"
#include "engine/render/Gizmos.h"
#include "engine/render/RenderModule.h"
#include "engine/setup/LaunchOptions.h"
#include "engine/window/InputReplayModule.h"
#include "game/setup/GameSetup.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  engine::LaunchOptions launch;
  try {
    launch = engine::LaunchOptions::parse(args);
  } catch (const std::invalid_argument& e) {
    std::cerr << argv[0] << ": " << e.what() << "\n";
    return 2;
  }
  if (launch.help) {
    std::cout << engine::LaunchOptions::usage(argv[0]);
    return 0;
  }
  try {
    engine::Log::openFile(engine::Paths::persistentData() / "game.log");
    engine::Settings::load();
    auto engine = CreateGameEngine(launch.engine);
    engine::Gizmos::setEnabled(launch.gizmos);
    if (!launch.inputScript.empty()) {
      engine->addModule(std::make_unique<engine::InputReplayModule>(
          engine::InputReplay::load(launch.inputScript)));
    }
    engine->loadScene(launch.scene);
    engine->runLoop(launch.frames);
    if (!launch.screenshot.empty()) {
      if (auto* renderer = engine->module<engine::RenderModule>())
        renderer->saveScreenshot(launch.screenshot);
    }
    engine::Log::info("quit after ", engine->clock().frameCount(), " frames");
  } catch (const std::exception& e) {
    engine::Log::error("fatal: ", e.what());
    return 1;
  }
  return 0;
}
