// The built game played through its session scripts, headless: how long session (a)
// takes end to end, and what the soak of 200 runs holds in memory at its start and end.

#include <benchmark/benchmark.h>

#include "tests/session/support/GameSession.h"
#include "tests/session/support/Scripts.h"
#include "tests/session/support/SoakScript.h"

namespace {

const char* kOfflineClock = R"({ "time.sites": ["https://127.0.0.1:9"] })";

// First start, sign-in, an Exploration run ended from the pause, home again: the
// whole process, start-up and shut-down included.
void BM_SessionA_Headless(benchmark::State& state) {
  const std::string script =
      SessionScript({"first-start-sign-in", "exploration-paused"}) + "QUIT\n";
  for (auto _ : state) {
    state.PauseTiming();
    GameSession session;
    session.writeSettings(kOfflineClock);
    state.ResumeTiming();
    auto outcome = session.run(script, {"--headless", "--seed", "3"});
    if (outcome.exitCode != 0)
      state.SkipWithError("session (a) did not end with 0");
  }
}
BENCHMARK(BM_SessionA_Headless)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

// Resident memory back in the lobby after the first run and after the 200th.
void BM_Soak200_ResidentMemory(benchmark::State& state) {
  constexpr int kRuns = 200;
  for (auto _ : state) {
    GameSession session;
    session.writeSettings(kOfflineClock);
    auto outcome = session.run(SessionScript({"first-start-sign-in"}) + SoakScript(kRuns),
                               {"--headless", "--seed", "7"}, 1800);
    auto counts = SoakCounts(session.log());
    if (outcome.exitCode != 0 || counts.size() != kRuns) {
      state.SkipWithError("the soak did not finish");
      return;
    }
    state.counters["resident_kb_run1"] = static_cast<double>(counts.at(1).at("resident-kb"));
    state.counters["resident_kb_run200"] = static_cast<double>(counts.at(kRuns).at("resident-kb"));
  }
}
BENCHMARK(BM_Soak200_ResidentMemory)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
