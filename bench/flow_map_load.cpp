// Loading map 1 and laying out an Exploration run (1,750 items), as the loading
// screen covers it.
#include <benchmark/benchmark.h>

#include "bench/support/BenchGameData.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/core/World.h"
#include "game/data/ConfigManger.h"
#include "game/flow/SenceManger.h"
#include "game/foundation/AudioManager.h"
#include "game/setup/GameSetup.h"

namespace {

void LoadMapAndSetUpExploration(benchmark::State& state) {
  BenchGameData data("fs-bench-map");
  engine::Log::setMinimumLevel(engine::LogLevel::Warning);
  engine::Settings::load();
  engine::EngineOptions options;
  auto engine = CreateGameEngine(options);
  ConfigManger::Instance().ReadJson("bench");
  SenceManger& flow = SenceManger::Instance();
  flow.Mode = 1;
  engine::World& world = engine->world();
  for (auto _ : state) {
    // No frames run in this benchmark, so the scene load here and the destroys further down are
    // carried through by explicit flushes.
    world.loadScene("Scenes/Map/Demo_Scene_Field");
    world.flushSceneLoad();
    flow.LoadingHero();
    state.PauseTiming();
    // Checked with the timer paused, so neither this test nor the clean-up below counts towards
    // the load time.
    if (flow.StoneItemList.size() != 1500)
      state.SkipWithError("the set-up did not place its stones");
    // Emptied before the objects go, so that no entries outlive their pass; a second set of stones
    // on top of the first would make 3,000 and fail the test above.
    flow.StoneItemList.clear();
    flow.SpeedItemList.clear();
    flow.BigStoneItemList.clear();
    // Only the children are destroyed; the two roots stay for the next pass.
    for (auto* root : {flow.ItemRoot.get(), flow.HeroRoot.get()}) {
      for (engine::Transform* child : root->transform().children())
        engine::GameObject::destroy(child->gameObject());
    }
    world.flushDestroys();
    flow.SenceRoot->setActive(false);  // as the end of a run leaves it
    state.ResumeTiming();
  }
}
BENCHMARK(LoadMapAndSetUpExploration)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
