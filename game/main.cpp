#include <exception>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/Random.h"
#include "engine/core/Settings.h"
#include "engine/core/World.h"
#include "engine/platform/DurableFile.h"
#include "engine/platform/FolderLock.h"
#include "engine/platform/QuitOnSignal.h"
#include "engine/render/Gizmos.h"
#include "engine/render/RenderModule.h"
#include "engine/render/ScreenCapture.h"
#include "engine/replay/ReplayConditions.h"
#include "engine/setup/InputReplaySetup.h"
#include "engine/setup/LaunchOptions.h"
#include "game/setup/GameSetup.h"

namespace {

// The command line asks for something the game cannot do.
constexpr int kBadOptions = 2;
// A step of the --input script failed: the run did not go as scripted.
constexpr int kReplayFailed = 3;
// Another game runs on the same data folder: two would overwrite each other's saves.
constexpr int kDataFolderInUse = 4;

bool ScreenshotNameHolds(const char* program, const std::string& name) {
  try {
    engine::ScreenCapture::resolve(name);
    return true;
  } catch (const std::invalid_argument& e) {
    std::cerr << program << ": --screenshot: " << e.what() << "\n";
    return false;
  }
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  engine::LaunchOptions launch;
  try {
    launch = engine::LaunchOptions::parse(args);
  } catch (const std::invalid_argument& e) {
    std::cerr << argv[0] << ": " << e.what() << "\n";
    return kBadOptions;
  }
  if (launch.help) {
    std::cout << engine::LaunchOptions::usage(argv[0]);
    return 0;
  }
  try {
    const std::filesystem::path data = engine::Paths::persistentData();
    // Before the log is opened: a second game must not even rotate the first one's log.
    std::optional<engine::FolderLock> lock = engine::FolderLock::tryTake(data);
    if (!lock) {
      std::cerr << argv[0] << ": another game is running on the data folder " << data.string()
                << "; close it first, or start this one on another folder\n";
      return kDataFolderInUse;
    }
    // Found wrong now, not after a whole run: a link on the way that leads out.
    if (!launch.screenshot.empty() && !ScreenshotNameHolds(argv[0], launch.screenshot))
      return kBadOptions;
    // Holding the lock, this game is the folder's only writer: a temporary file
    // there was left by one that died before it could rename it.
    engine::DurableFile::removeLeftovers(data);
    engine::Log::openFile(data / "game.log");
    engine::Settings::load();
    if (launch.seed)
      engine::Random::seed(*launch.seed);
    auto engine = CreateGameEngine(launch.engine);
    engine->addModule(std::make_unique<engine::QuitOnSignal>());
    engine::InputReplayModule* replay = nullptr;
    engine::Gizmos::setEnabled(launch.gizmos);
    if (!launch.inputScript.empty()) {
      engine::ReplayConditions conditions;
      AddGameReplayConditions(conditions);
      replay = &engine::addInputReplay(*engine, engine::InputReplay::load(launch.inputScript),
                                       std::move(conditions));
    }
    // The first scene is built before the first frame, which then shows it;
    // meanwhile the GL driver of the window, made when that frame is drawn, loads
    // on a worker thread.
    if (auto* renderer = engine->module<engine::RenderModule>())
      renderer->startLoadingDriver();
    engine->loadScene(launch.scene);
    engine->world().flushSceneLoad();
    engine->runLoop(launch.frames);
    if (!launch.screenshot.empty()) {
      if (auto* renderer = engine->module<engine::RenderModule>())
        renderer->saveScreenshot(launch.screenshot);
    }
    if (int signal = engine::QuitOnSignal::received())
      engine::Log::info("asked to stop by signal ", signal);
    engine::Log::info("quit after ", engine->clock().frameCount(), " frames");
    if (replay && replay->failure())
      return kReplayFailed;
  } catch (const std::exception& e) {
    engine::Log::error("fatal: ", e.what());
    return 1;
  }
  return 0;
}
