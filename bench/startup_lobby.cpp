// Start-up to the first drawn frame of the sign-in screen, offscreen at 540 x 960,
// against the floor. The game itself is started as a child process (`--offscreen
// --frames 1`, a fresh data folder; the first frame shows the sign-in screen) and
// timed from its launch until it has drawn that frame and quit; so is
// startup_floor, which only opens the same window and GL context and clears one
// frame. The two take turns, so a busy machine slows both alike. The counters give
// the medians of each and the game / floor ratios, of wall time and of processor
// time (user and system, every thread).
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace {

struct ChildCost {
  double wallSeconds = 0;
  double processorSeconds = 0;
  bool ok = false;
};

double seconds(const timeval& t) {
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) * 1e-6;
}

// The caller's environment with the given variables replaced.
std::vector<std::string> environmentWith(const std::vector<std::string>& replaced) {
  std::vector<std::string> environment;
  for (char** e = environ; *e; ++e) {
    std::string entry = *e;
    bool keep = true;
    for (const std::string& r : replaced)
      keep = keep && entry.compare(0, r.find('=') + 1, r, 0, r.find('=') + 1) != 0;
    if (keep)
      environment.push_back(entry);
  }
  environment.insert(environment.end(), replaced.begin(), replaced.end());
  return environment;
}

ChildCost run(std::vector<std::string> args, std::vector<std::string> environment) {
  std::vector<char*> argv, envp;
  for (auto& a : args)
    argv.push_back(a.data());
  argv.push_back(nullptr);
  for (auto& e : environment)
    envp.push_back(e.data());
  envp.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // The game's log goes to its data folder; console output is not wanted here.
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  ChildCost cost;
  auto start = std::chrono::steady_clock::now();
  pid_t pid = 0;
  int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0)
    return cost;
  int status = 0;
  rusage usage{};
  wait4(pid, &status, 0, &usage);
  cost.wallSeconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  cost.processorSeconds = seconds(usage.ru_utime) + seconds(usage.ru_stime);
  cost.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
  return cost;
}

ChildCost runGame(const std::filesystem::path& data, const std::filesystem::path& cache) {
  return run({FS_GAME_BINARY, "--offscreen", "--frames", "1"},
             environmentWith({"XDG_DATA_HOME=" + data.string(), "XDG_CACHE_HOME=" + cache.string(),
                              "SDL_VIDEODRIVER=offscreen"}));
}

ChildCost runFloor() {
  return run({FS_FLOOR_BINARY, "--offscreen"}, environmentWith({"SDL_VIDEODRIVER=offscreen"}));
}

double median(std::vector<double> values) {
  if (values.empty())
    return 0;
  std::sort(values.begin(), values.end());
  std::size_t mid = values.size() / 2;
  return values.size() % 2 ? values[mid] : (values[mid - 1] + values[mid]) / 2;
}

// `coldCache`: the game's cache folder is emptied before every start, as on the
// first start after installing; otherwise it is kept, as on every later start.
void startupAgainstFloor(benchmark::State& state, bool coldCache) {
  auto root = std::filesystem::temp_directory_path() / "fs-bench-startup";
  auto data = root / "data";
  auto cache = root / "cache";
  std::filesystem::remove_all(root);
  std::filesystem::create_directories(cache);
  // One start outside the figures fills the warm cache and the page cache.
  runGame(data, cache);
  std::vector<double> gameWall, gameCpu, floorWall, floorCpu;
  for (auto _ : state) {
    std::filesystem::remove_all(data);
    std::filesystem::create_directories(data);
    if (coldCache) {
      std::filesystem::remove_all(cache);
      std::filesystem::create_directories(cache);
    }
    ChildCost floor = runFloor();
    ChildCost game = runGame(data, cache);
    if (!floor.ok || !game.ok) {
      state.SkipWithError(floor.ok ? "the game did not start and quit cleanly"
                                   : "startup_floor failed");
      break;
    }
    state.SetIterationTime(game.wallSeconds);
    gameWall.push_back(game.wallSeconds);
    gameCpu.push_back(game.processorSeconds);
    floorWall.push_back(floor.wallSeconds);
    floorCpu.push_back(floor.processorSeconds);
  }
  std::filesystem::remove_all(root);
  double gw = median(gameWall), gc = median(gameCpu), fw = median(floorWall), fc = median(floorCpu);
  state.counters["game_wall_ms"] = gw * 1e3;
  state.counters["floor_wall_ms"] = fw * 1e3;
  state.counters["wall_ratio"] = fw > 0 ? gw / fw : 0;
  state.counters["game_cpu_ms"] = gc * 1e3;
  state.counters["floor_cpu_ms"] = fc * 1e3;
  state.counters["cpu_ratio"] = fc > 0 ? gc / fc : 0;
}

void StartupToFirstLobbyFrame(benchmark::State& state) {
  startupAgainstFloor(state, false);
}
BENCHMARK(StartupToFirstLobbyFrame)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(20);

void StartupToFirstLobbyFrameColdCache(benchmark::State& state) {
  startupAgainstFloor(state, true);
}
BENCHMARK(StartupToFirstLobbyFrameColdCache)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(20);

}  // namespace

BENCHMARK_MAIN();
