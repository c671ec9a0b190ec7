// One headless frame of an Exploration run on map 1, as the game runs it at 30
// frames a second: the map, its 1,750 pick-ups, the hero and the sword, null
// backends. Counts the heap allocations a steady-state frame makes.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "bench/support/BenchGameData.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/core/World.h"
#include "engine/runtime/Engine.h"
#include "game/data/ConfigManger.h"
#include "game/flow/SenceManger.h"
#include "game/setup/GameSetup.h"

namespace {
std::atomic<long long> allocations{0};
}

// Every allocation of the program passes here, so a frame's count is exact. The
// compiler sees free() after a new-expression once these are inlined; they pair up.
#if !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif
void* operator new(std::size_t size) {
  allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size == 0 ? 1 : size))
    return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
  return operator new(size);
}
void* operator new(std::size_t size, std::align_val_t align) {
  allocations.fetch_add(1, std::memory_order_relaxed);
  std::size_t a = static_cast<std::size_t>(align);
  if (void* p = std::aligned_alloc(a, (size + a - 1) / a * a))
    return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size, std::align_val_t align) {
  return operator new(size, align);
}
void operator delete(void* p) noexcept {
  std::free(p);
}
void operator delete[](void* p) noexcept {
  std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
  std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
  std::free(p);
}
void operator delete(void* p, std::align_val_t) noexcept {
  std::free(p);
}
void operator delete[](void* p, std::align_val_t) noexcept {
  std::free(p);
}
void operator delete(void* p, std::size_t, std::align_val_t) noexcept {
  std::free(p);
}
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept {
  std::free(p);
}

namespace {

void ExplorationRunFrame(benchmark::State& state) {
  BenchGameData data("fs-bench-run-frame");
  engine::Log::setMinimumLevel(engine::LogLevel::Warning);
  engine::Settings::load();
  engine::EngineOptions options;
  auto engine = CreateGameEngine(options);
  engine->clock().setTargetFrameRate(30);  // as the entry component sets it
  ConfigManger::Instance().ReadJson("bench");
  SenceManger& flow = SenceManger::Instance();
  flow.Mode = 1;
  engine::World& world = engine->world();
  world.loadScene("Scenes/Map/Demo_Scene_Field");
  world.flushSceneLoad();
  flow.LoadingHero();
  // Past the first frames: starts, first uploads, the pools' first growth.
  engine->runFrames(60);
  state.counters["objects"] = static_cast<double>(world.objectCount());

  long long before = allocations.load();
  for (auto _ : state)
    engine->runFrames(1);
  long long made = allocations.load() - before;
  state.counters["allocs/frame"] =
      static_cast<double>(made) / static_cast<double>(std::max<long long>(1, state.iterations()));
}
BENCHMARK(ExplorationRunFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
