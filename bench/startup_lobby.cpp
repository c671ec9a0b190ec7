// Start-up to the first drawn frame of the lobby, offscreen: the game itself is
// started as a child process (`--offscreen --frames 1`, a fresh data folder)
// and timed from its launch until it has drawn that frame and quit. Loading the
// GL driver and compiling the first frame's shaders belong to the figure.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace {

bool RunGameOnce(const std::filesystem::path& data) {
  std::vector<std::string> environment;
  for (char** e = environ; *e; ++e) {
    std::string entry = *e;
    if (entry.rfind("XDG_DATA_HOME=", 0) != 0 && entry.rfind("SDL_VIDEODRIVER=", 0) != 0)
      environment.push_back(entry);
  }
  environment.push_back("XDG_DATA_HOME=" + data.string());
  environment.push_back("SDL_VIDEODRIVER=offscreen");
  std::vector<char*> envp;
  for (auto& entry : environment)
    envp.push_back(entry.data());
  envp.push_back(nullptr);
  std::string program = FS_GAME_BINARY;
  std::vector<std::string> args = {program, "--offscreen", "--frames", "1"};
  std::vector<char*> argv;
  for (auto& a : args)
    argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // The game's log goes to its data folder; its console output is not wanted here.
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0)
    return false;
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void BM_StartupToFirstLobbyFrame(benchmark::State& state) {
  auto root = std::filesystem::temp_directory_path() / "fs-bench-startup";
  for (auto _ : state) {
    state.PauseTiming();
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root);
    state.ResumeTiming();
    if (!RunGameOnce(root)) {
      state.SkipWithError("the game did not start and quit cleanly");
      break;
    }
  }
  std::filesystem::remove_all(root);
}
BENCHMARK(BM_StartupToFirstLobbyFrame)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

BENCHMARK_MAIN();
