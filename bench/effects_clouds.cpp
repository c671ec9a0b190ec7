// A frame of an Exploration run on map 1 at 540x960, rendered offscreen, with the
// volumetric clouds at 4 x 4 frame blocking, without frame blocking (_Off), and
// without clouds (the cloud feature switched off), all on one running game; the
// sword moves every frame so that the camera does. Each frame ends with the GPU
// finished. Run with --benchmark_repetitions=N --benchmark_enable_random_interleaving
// on a busy machine: the ratios printed at the end use each variant's best mean,
// of wall time and of processor time.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <memory>

#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/Settings.h"
#include "engine/core/World.h"
#include "engine/platform/Device.h"
#include "engine/render/RenderModule.h"
#include "game/data/ConfigManger.h"
#include "game/effects/VolumeCloud.h"
#include "game/flow/SenceManger.h"
#include "game/foundation/SingletonRegistry.h"
#include "game/setup/GameSetup.h"

namespace {

std::unique_ptr<engine::Engine> game;
// Best mean per variant: wall time, and processor time of all threads (the
// software rasteriser's too), which a busy machine disturbs far less.
struct Best {
  double wallMs = 1e9;
  double cpuMs = 1e9;
};
Best clouds4x4, cloudsOff, noClouds;

double ProcessCpuMs() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

enum class Clouds { Blocked4x4, Off, None };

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
  ConfigManger::Instance().ReadJson("bench");
  SenceManger& flow = SenceManger::Instance();
  flow.Mode = 1;
  game->world().loadScene("Scenes/Map/Demo_Scene_Field");
  game->world().flushSceneLoad();
  flow.LoadingHero();
  return true;
}

// The sword flies to and fro over the middle of the map, turning at the ends,
// so that every variant sees the same stretch of sky.
void Frame() {
  static int n = 0;
  float phase = static_cast<float>(n++ % 600) / 600.0f * 6.2831853f;
  engine::Transform& sword = SenceManger::Instance().WeaponRB->transform();
  sword.setPosition({40.0f * std::sin(phase), 45.0f, -150.0f * std::cos(phase)});
  sword.setEulerAngles({0, std::sin(phase) >= 0 ? 0.0f : 180.0f, 0});
  game->frame(1.0 / 30);
  game->module<engine::RenderModule>()->device().finish();
}

void RunFrame(benchmark::State& state, Clouds clouds, Best& best) {
  if (!game || !VolumeCloud::Oneself) {
    Frame();  // the feature is made with the first frame drawn with its renderer
    if (!VolumeCloud::Oneself) {
      state.SkipWithError("no OpenGL context or no cloud feature");
      return;
    }
  }
  VolumeCloud& feature = *VolumeCloud::Oneself;
  feature.isActive = clouds != Clouds::None;
  feature.Set.FrameBlocking =
      clouds == Clouds::Off ? VolumeCloud::FrameBlock::_Off : VolumeCloud::FrameBlock::_4x4;
  for (int i = 0; i < 20; ++i)
    Frame();  // the cloud textures are made and filled again after a switch
  double wall = 0;
  double cpu = 0;
  long long count = 0;
  for (auto _ : state) {
    auto start = std::chrono::steady_clock::now();
    double cpuStart = ProcessCpuMs();
    Frame();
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

void BM_RunFrameClouds4x4(benchmark::State& state) {
  RunFrame(state, Clouds::Blocked4x4, clouds4x4);
}
void BM_RunFrameCloudsOff(benchmark::State& state) {
  RunFrame(state, Clouds::Off, cloudsOff);
}
void BM_RunFrameNoClouds(benchmark::State& state) {
  RunFrame(state, Clouds::None, noClouds);
}

void Report(const char* name, const Best& variant, const char* target) {
  if (noClouds.wallMs >= 1e9 || variant.wallMs >= 1e9)
    return;
  std::printf(
      "run frame, clouds %s / none: wall %.2f / %.2f ms = %.2fx, processor %.2f / %.2f ms "
      "= %.2fx%s\n",
      name, variant.wallMs, noClouds.wallMs, variant.wallMs / noClouds.wallMs, variant.cpuMs,
      noClouds.cpuMs, variant.cpuMs / noClouds.cpuMs, target);
}
BENCHMARK(BM_RunFrameNoClouds)->Unit(benchmark::kMillisecond)->MinTime(0.5);
BENCHMARK(BM_RunFrameClouds4x4)->Unit(benchmark::kMillisecond)->MinTime(0.5);
BENCHMARK(BM_RunFrameCloudsOff)->Unit(benchmark::kMillisecond)->MinTime(0.5);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv))
    return 1;
  auto data = std::filesystem::temp_directory_path() / "fs-bench-clouds";
  std::filesystem::create_directories(data);
  engine::Paths::setPersistentData(data);
  engine::Device::overrideUniqueIdentifier("bench");
  if (!StartRun())
    std::fprintf(stderr, "no OpenGL context: the benchmarks are skipped\n");
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  game.reset();
  SingletonRegistry::resetAllForTests();
  std::filesystem::remove_all(data);
  Report("4x4", clouds4x4, " (target: at most 1.5x)");
  Report("_Off", cloudsOff, "");
  return 0;
}
