// A 100-second Exploration run, headless, as the race plays it: 1,750 items on map 1,
// the sword flown under a held stick, the magnet scanning every frame and the stones
// it draws in homing to the sword. The figure is game seconds per second of CPU.
//
// Two engines: the game's headless engine as the tests run it (its null renderer
// still culls and batches every frame), and the simulation alone, without a
// renderer: the same game and modules otherwise.
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/support/BenchGameData.h"
#include "engine/anim/AnimationModule.h"
#include "engine/audio/AudioModule.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Settings.h"
#include "engine/core/World.h"
#include "engine/net/HttpModule.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/RenderModule.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiModule.h"
#include "game/data/ConfigManger.h"
#include "game/flow/SenceManger.h"
#include "game/foundation/UIManager.h"
#include "game/race/BattlePanel.h"
#include "game/race/JoyStick.h"
#include "game/setup/GameSetup.h"

namespace {

constexpr int kFramesPerSecond = 30;
constexpr int kGameSeconds = 100;

// The headless modules but the renderer, whose components the scenes still name.
std::unique_ptr<engine::Engine> SimulationEngine() {
  auto engine = std::make_unique<engine::Engine>(engine::EngineOptions{});
  engine::RenderModule(engine::RenderOptions{}).registerComponents(engine->registry());
  engine->addModule(std::make_unique<engine::PhysicsWorld>());
  engine->addModule(std::make_unique<engine::AnimationModule>());
  engine->addModule(std::make_unique<engine::AudioModule>(true));
  engine->addModule(std::make_unique<engine::HttpModule>(false));
  engine->addModule(std::make_unique<engine::ui::UiModule>());
  RegisterGameComponents(engine->registry(), engine->rendererFeatures());
  return engine;
}

bool LoadingDone(SenceManger& flow) {
  return flow.Start && !UIManager::Instance().GetPanel<UIPanelBase>("LoadingPanel");
}

void ExplorationRunOf100Seconds(benchmark::State& state, bool withRenderer) {
  BenchGameData data("fs-bench-race");
  engine::Log::setMinimumLevel(engine::LogLevel::Error);
  engine::Settings::load();
  engine::Random::seed(11);
  auto engine = withRenderer ? CreateGameEngine(engine::EngineOptions{}) : SimulationEngine();
  ConfigManger::Instance().InGame = true;
  engine->loadScene("Scenes/Main");
  engine->runFrames(2);
  ConfigManger::Instance().ReadJson("bench");
  SenceManger& flow = SenceManger::Instance();
  std::size_t drawnIn = 0;
  for (auto _ : state) {
    state.PauseTiming();
    flow.Mode = 1;
    ConfigManger::Instance().UserData.CurMapID = 1;
    flow.LoadCurScene();
    engine->runUntil([&] { return LoadingDone(flow); }, 200);
    auto* panel = UIManager::Instance().GetPanel<BattlePanel>("BattlePanel");
    if (!panel || flow.StoneItemList.size() + flow.BigStoneItemList.size() != 1550) {
      state.SkipWithError("the run was not set up with its items");
      break;
    }
    // A wide climbing turn through the field of stones, held for the whole run.
    engine::Rect stick =
        engine::ui::RectTransform::of(panel->JoyStickObj->gameObject()).screenRect();
    engine::Input::movePointer(stick.center() + engine::Vec2{25, 12});
    engine::Input::pressButton(0);
    const std::size_t before = flow.StoneItemList.size() + flow.BigStoneItemList.size();
    const float startedAt = flow.GameTime;
    state.ResumeTiming();

    // Spirit power lasts exactly 100 s from the set-up: stop a frame before it is spent.
    engine->runFrames((kGameSeconds - 1) * kFramesPerSecond);

    state.PauseTiming();
    drawnIn += before - (flow.StoneItemList.size() + flow.BigStoneItemList.size());
    const bool flew = flow.Start && !panel->dead() && flow.GameTime - startedAt > 98.9f;
    engine::Input::releaseButton(0);
    flow.Start = false;
    flow.EndGame();
    engine->runUntil([&] { return engine->world().activeScene().path() == "Scenes/Main"; }, 200);
    state.ResumeTiming();
    if (!flew) {
      state.SkipWithError("the run ended early");
      break;
    }
  }
  // Each run is 99 seconds of play.
  state.counters["game_s_per_cpu_s"] = benchmark::Counter(
      (kGameSeconds - 1.0) * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["stones_drawn_in"] =
      benchmark::Counter(static_cast<double>(drawnIn), benchmark::Counter::kAvgIterations);
}
BENCHMARK_CAPTURE(ExplorationRunOf100Seconds, headless_game, true)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime();
BENCHMARK_CAPTURE(ExplorationRunOf100Seconds, simulation, false)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime();

}  // namespace

BENCHMARK_MAIN();
