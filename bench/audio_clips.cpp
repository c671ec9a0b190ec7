/*
 * Times loading sound clips by name, with the clip cache emptied at the start of each pass so that
 * no pass is served from what the last one loaded. One benchmark walks the whole name list, the
 * other repeats a single tune.
 */
#include <benchmark/benchmark.h>

#include "engine/audio/AudioClip.h"

namespace {

const char* const kClips[] = {"Login",     "Battle_1", "Battle_2",     "Button",    "say_1",
                              "say_2",     "say_3",    "addSpeed",     "Collect_1", "Collect_2",
                              "Collect_3", "Death",    "Resurrection", "Settlement"};

// Synthesising every clip the game names, as the first run of the game does.
void loadAllClips(benchmark::State& state) {
  for (auto _ : state) {
    // Inside the timed loop, so the cost of emptying the cache is part of the figure.
    engine::AudioClip::clearCache();
    for (const char* name : kClips) {
      benchmark::DoNotOptimize(engine::AudioClip::load(std::string("Sound/") + name));
    }
  }
}
BENCHMARK(loadAllClips)->Unit(benchmark::kMillisecond);

void loadOneLoopingTune(benchmark::State& state) {
  for (auto _ : state) {
    engine::AudioClip::clearCache();
    benchmark::DoNotOptimize(engine::AudioClip::load("Sound/Battle_2"));
  }
}
BENCHMARK(loadOneLoopingTune)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
