// The processor time an Exploration run on map 1 takes at the game's 30 frames a
// second cap, rendered for real offscreen at 540 x 960: the game's own frame loop
// paces 300 frames (10 s) of flight under a held stick, and the figure is processor
// seconds (every thread of the process: the game, the GL driver's, sound) per wall
// second. There is no display here: the window falls back to the offscreen surface
// while the clock runs in real time, as it does in a window.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <chrono>
#include <cstdlib>
#include <memory>

#include "bench/support/BenchGameData.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Settings.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "game/data/ConfigManger.h"
#include "game/flow/SenceManger.h"
#include "game/foundation/UIManager.h"
#include "game/race/BattlePanel.h"
#include "game/race/JoyStick.h"
#include "game/setup/GameSetup.h"

namespace {

constexpr int kFrames = 300;

double processorSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  auto seconds = [](const timeval& t) {
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) * 1e-6;
  };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

bool LoadingDone(SenceManger& flow) {
  return flow.Start && !UIManager::Instance().GetPanel<UIPanelBase>("LoadingPanel");
}

void ExplorationAtTheFrameCap(benchmark::State& state) {
  unsetenv("DISPLAY");
  unsetenv("WAYLAND_DISPLAY");
  BenchGameData data("fs-bench-capped-frame");
  engine::Log::setMinimumLevel(engine::LogLevel::Error);
  engine::Settings::load();
  engine::Random::seed(11);
  engine::EngineOptions options;
  options.headless = false;
  auto engine = CreateGameEngine(options);
  engine->clock().setTargetFrameRate(30);  // as the entry component sets it
  ConfigManger::Instance().InGame = true;
  engine->loadScene("Scenes/Main");
  engine->runFrames(2);
  ConfigManger::Instance().ReadJson("bench");
  SenceManger& flow = SenceManger::Instance();
  flow.Mode = 1;
  ConfigManger::Instance().UserData.CurMapID = 1;
  flow.LoadCurScene();
  engine->runUntil([&] { return LoadingDone(flow); }, 200);
  auto* panel = UIManager::Instance().GetPanel<BattlePanel>("BattlePanel");
  if (!panel) {
    state.SkipWithError("the run did not start");
    return;
  }
  engine::Rect stick = engine::ui::RectTransform::of(panel->JoyStickObj->gameObject()).screenRect();
  engine::Input::movePointer(stick.center() + engine::Vec2{25, 12});
  engine::Input::pressButton(0);
  // Past the run's first frames: first uploads and compiles.
  engine->runFrames(30);

  double wall = 0, processor = 0;
  for (auto _ : state) {
    double processorBefore = processorSeconds();
    auto wallBefore = std::chrono::steady_clock::now();
    engine->runLoop(kFrames);
    wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallBefore).count();
    processor = processorSeconds() - processorBefore;
    state.SetIterationTime(wall);
  }
  engine::Input::releaseButton(0);
  if (!flow.Start || panel->dead()) {
    state.SkipWithError("the run ended early");
    return;
  }
  state.counters["fps"] = kFrames / wall;
  state.counters["cpu_s_per_wall_s"] = processor / wall;
  state.counters["cpu_ms_per_frame"] = processor * 1e3 / kFrames;
}
// One pass: the frame loop ends with the application's quit hooks.
BENCHMARK(ExplorationAtTheFrameCap)->Unit(benchmark::kSecond)->UseManualTime()->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
