// Offscreen pictures of the game to compare a change against, and the comparison.
//
//   frame_pictures take FOLDER
//       plays frame-pictures.txt in the built game (offscreen, 540 x 960, seed 7, a
//       fresh data folder) and copies the pictures it takes into FOLDER
//   frame_pictures compare BEFORE AFTER [TOLERANCE]
//       for every picture in BEFORE, the mean difference per colour channel from the
//       picture of the same name in AFTER, in 1/255 steps; exits 1 when a picture is
//       missing, of another size, or differs by more than TOLERANCE (default 2)
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/render/Image.h"
#include "engine/render/PngFile.h"

namespace fs = std::filesystem;

namespace {

int take(const fs::path& folder) {
  fs::path root = fs::temp_directory_path() / ("fs-frame-pictures-" + std::to_string(getpid()));
  fs::remove_all(root);
  fs::create_directories(root);
  pid_t pid = fork();
  if (pid == 0) {
    // The game's console output goes beside its log; both stay when the run fails.
    int output = open((root / "output.txt").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    dup2(output, 1);
    dup2(output, 2);
    setenv("XDG_DATA_HOME", root.c_str(), 1);
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    execl(FS_GAME_BINARY, FS_GAME_BINARY, "--offscreen", "--seed", "7", "--input",
          FS_PICTURES_SCRIPT, static_cast<char*>(nullptr));
    _exit(127);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    std::fprintf(stderr, "the game's run failed; its log and output are in %s\n", root.c_str());
    return 1;
  }
  fs::create_directories(folder);
  int count = 0;
  for (const auto& entry : fs::directory_iterator(root / "flying-sword")) {
    if (entry.path().extension() == ".png") {
      fs::copy_file(entry.path(), folder / entry.path().filename(),
                    fs::copy_options::overwrite_existing);
      ++count;
    }
  }
  fs::remove_all(root);
  std::printf("%d pictures in %s\n", count, folder.c_str());
  return count > 0 ? 0 : 1;
}

// The mean absolute difference of the red, green and blue channels, in 1/255 steps.
double meanDifference(const engine::Image& a, const engine::Image& b) {
  const auto& p = a.pixels();
  const auto& q = b.pixels();
  double sum = 0;
  std::size_t channels = 0;
  for (std::size_t i = 0; i + 3 < p.size(); i += 4) {
    for (std::size_t c = 0; c < 3; ++c)
      sum += std::abs(static_cast<int>(p[i + c]) - static_cast<int>(q[i + c]));
    channels += 3;
  }
  return channels ? sum / static_cast<double>(channels) : 0;
}

int compare(const fs::path& before, const fs::path& after, double tolerance) {
  std::vector<fs::path> names;
  for (const auto& entry : fs::directory_iterator(before)) {
    if (entry.path().extension() == ".png")
      names.push_back(entry.path().filename());
  }
  std::sort(names.begin(), names.end());
  bool within = !names.empty();
  double worst = 0;
  for (const fs::path& name : names) {
    if (!fs::exists(after / name)) {
      std::printf("%-24s missing in %s\n", name.c_str(), after.c_str());
      within = false;
      continue;
    }
    engine::Image a = engine::PngFile::read(before / name);
    engine::Image b = engine::PngFile::read(after / name);
    if (a.width() != b.width() || a.height() != b.height()) {
      std::printf("%-24s %dx%d against %dx%d\n", name.c_str(), a.width(), a.height(), b.width(),
                  b.height());
      within = false;
      continue;
    }
    double difference = meanDifference(a, b);
    worst = std::max(worst, difference);
    within = within && difference <= tolerance;
    std::printf("%-24s %.3f / 255\n", name.c_str(), difference);
  }
  std::printf("largest mean difference %.3f / 255 (tolerance %.3f): %s\n", worst, tolerance,
              within ? "within" : "NOT within");
  return within ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  try {
    if (args.size() == 2 && args[0] == "take")
      return take(args[1]);
    if ((args.size() == 3 || args.size() == 4) && args[0] == "compare")
      return compare(args[1], args[2], args.size() == 4 ? std::stod(args[3]) : 2.0);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return 1;
  }
  std::fprintf(stderr,
               "usage: %s take FOLDER\n"
               "       %s compare BEFORE AFTER [TOLERANCE]\n",
               argv[0], argv[0]);
  return 2;
}
