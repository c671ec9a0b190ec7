// The rendered run frame at 540x960 offscreen: an Exploration run in progress on
// map 1, started from the lobby as a player starts it (terrain, scenery, the
// 1,750 pick-ups, the hero and the sword, the race panel over it), against the
// empty frame (clear and swap) of the same renderer, in one run of one game.
// The run frame is measured with the volumetric clouds as the map ships them (4 x
// 4 frame blocking), without frame blocking (_Off), and without clouds (the cloud
// feature switched off). The sword flies to and fro over the middle of the map,
// so that every variant sees the same stretch of sky. Each frame ends with the
// GPU finished. Run with --benchmark_repetitions=N
// --benchmark_enable_random_interleaving on a busy machine: the ratios printed
// at the end use each variant's best mean, of wall time and of processor time
// (all threads, the software rasteriser's too, which a busy machine disturbs far
// less).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>

#include "bench/support/BenchGameData.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/core/Settings.h"
#include "engine/render/RenderModule.h"
#include "game/data/ConfigManger.h"
#include "game/effects/VolumeCloud.h"
#include "game/flow/SenceManger.h"
#include "game/foundation/UIManager.h"
#include "game/race/BattlePanel.h"
#include "game/setup/GameSetup.h"

namespace {

std::unique_ptr<engine::Engine> game;
struct Best {
  double wallMs = 1e9;
  double cpuMs = 1e9;
  bool measured() const { return wallMs < 1e9; }
};
Best emptyFrame, clouds4x4, cloudsOff, noClouds;

double ProcessCpuMs() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

engine::RenderModule& Renderer() {
  return *game->module<engine::RenderModule>();
}

BattlePanel* Panel() {
  return UIManager::Instance().GetPanel<BattlePanel>("BattlePanel");
}

enum class Clouds { Blocked4x4, Off, None };

// From the lobby into a run of map 1 in Exploration, as "BtnEnter" starts it.
bool StartRun() {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  engine::Log::setMinimumLevel(engine::LogLevel::Warning);
  engine::Settings::load();
  engine::EngineOptions options;
  options.headless = false;
  options.offscreen = true;
  game = CreateGameEngine(options);
  auto* renderer = game->module<engine::RenderModule>();
  if (!renderer || !renderer->drawsPixels())
    return false;
  ConfigManger::Instance().InGame = true;  // no sign-in panel over the lobby
  game->loadScene("Scenes/Main");
  game->runFrames(2);
  ConfigManger::Instance().ReadJson("bench");
  SenceManger& flow = SenceManger::Instance();
  flow.Mode = 1;
  ConfigManger::Instance().UserData.CurMapID = 1;
  flow.LoadCurScene();
  return game->runUntil(
             [&] {
               return flow.Start && !UIManager::Instance().GetPanel<UIPanelBase>("LoadingPanel");
             },
             600) &&
         Panel() != nullptr;
}

// The sword flies to and fro over the middle of the map, turning at the ends.
// Spirit power is topped up as the stones a player flies through would, so that
// the run never ends under the benchmark.
void Frame() {
  static int n = 0;
  float phase = static_cast<float>(n++ % 600) / 600.0f * 6.2831853f;
  engine::Transform& sword = SenceManger::Instance().WeaponRB->transform();
  sword.setPosition({40.0f * std::sin(phase), 45.0f, -150.0f * std::cos(phase)});
  sword.setEulerAngles({0, std::sin(phase) >= 0 ? 0.0f : 180.0f, 0});
  if (BattlePanel* panel = Panel(); panel && panel->linliTime() < 0.5f * panel->linliTimeMax())
    panel->OnAddCurrencyAction();
  game->frame(1.0 / 30);
  Renderer().device().finish();
}

// What every frame of the game pays at least: the picture cleared, shown, and
// the GPU finished.
void EmptyFrame() {
  engine::GraphicsDevice& device = Renderer().device();
  device.beginFrame(engine::Screen::width(), engine::Screen::height());
  device.endFrame();
  device.finish();
}

template <class F>
void TimeFrames(benchmark::State& state, F frame, Best& best) {
  double wall = 0;
  double cpu = 0;
  long long count = 0;
  for (auto _ : state) {
    auto start = std::chrono::steady_clock::now();
    double cpuStart = ProcessCpuMs();
    frame();
    cpu += ProcessCpuMs() - cpuStart;
    wall +=
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    ++count;
  }
  if (count < 10)
    return;  // the library's first short try to size the run
  best.wallMs = std::min(best.wallMs, wall / count);
  best.cpuMs = std::min(best.cpuMs, cpu / count);
  state.counters["ms_per_frame"] = wall / count;
  state.counters["cpu_ms_per_frame"] = cpu / count;
}

bool Ready(benchmark::State& state) {
  if (game && VolumeCloud::Oneself)
    return true;
  state.SkipWithError("no OpenGL context, no run or no cloud feature");
  return false;
}

void RunFrame(benchmark::State& state, Clouds clouds, Best& best) {
  if (!Ready(state))
    return;
  VolumeCloud& feature = *VolumeCloud::Oneself;
  feature.isActive = clouds != Clouds::None;
  feature.Set.FrameBlocking =
      clouds == Clouds::Off ? VolumeCloud::FrameBlock::_Off : VolumeCloud::FrameBlock::_4x4;
  for (int i = 0; i < 20; ++i)
    Frame();  // the cloud textures are made and filled again after a switch
  TimeFrames(state, Frame, best);
}

void BM_EmptyFrame(benchmark::State& state) {
  if (!Ready(state))
    return;
  for (int i = 0; i < 5; ++i)
    EmptyFrame();
  TimeFrames(state, EmptyFrame, emptyFrame);
}

void BM_RunFrameClouds4x4(benchmark::State& state) {
  RunFrame(state, Clouds::Blocked4x4, clouds4x4);
}
void BM_RunFrameCloudsOff(benchmark::State& state) {
  RunFrame(state, Clouds::Off, cloudsOff);
}
void BM_RunFrameNoClouds(benchmark::State& state) {
  RunFrame(state, Clouds::None, noClouds);
}

BENCHMARK(BM_EmptyFrame)->Unit(benchmark::kMillisecond)->MinTime(0.5);
BENCHMARK(BM_RunFrameNoClouds)->Unit(benchmark::kMillisecond)->MinTime(0.5);
BENCHMARK(BM_RunFrameClouds4x4)->Unit(benchmark::kMillisecond)->MinTime(0.5);
BENCHMARK(BM_RunFrameCloudsOff)->Unit(benchmark::kMillisecond)->MinTime(0.5);

void Report(const char* what, const Best& variant, const Best& base, const char* target) {
  if (!variant.measured() || !base.measured())
    return;
  std::printf("%s: wall %.2f / %.2f ms = %.2fx, processor %.2f / %.2f ms = %.2fx%s\n", what,
              variant.wallMs, base.wallMs, variant.wallMs / base.wallMs, variant.cpuMs, base.cpuMs,
              variant.cpuMs / base.cpuMs, target);
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv))
    return 1;
  BenchGameData data("fs-bench-clouds");
  if (!StartRun()) {
    std::fprintf(stderr, "no OpenGL context or no run: the benchmarks are skipped\n");
    game.reset();
  } else {
    Frame();  // the cloud feature is made with the first frame drawn with its renderer
  }
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  game.reset();
  Report("run frame, clouds 4x4 (as shipped) / empty frame", clouds4x4, emptyFrame,
         " (target: at most 3x)");
  Report("run frame, no clouds / empty frame", noClouds, emptyFrame, "");
  Report("run frame, clouds 4x4 / no clouds", clouds4x4, noClouds, " (target: at most 1.5x)");
  Report("run frame, clouds _Off / no clouds", cloudsOff, noClouds, "");
  return 0;
}
