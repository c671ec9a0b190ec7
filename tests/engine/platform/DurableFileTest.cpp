/*
 * Checks how files are replaced through temporary ones: the bytes go to a neighbour with a name of
 * its own, which then takes the place of the target. The name carries the process id and a further
 * number, which keeps writers apart and lets a later clean-up recognise what was left behind. Each
 * test works in a temporary folder and compares its contents afterwards.
 */
#include "engine/platform/DurableFile.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/engine/support/TempAssets.h"

namespace {

using engine::DurableFile;
namespace fs = std::filesystem;

// Read as binary so that bytes compare exactly; a file that cannot be opened gives an empty
// string.
std::string readText(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Sorted, because a directory is listed in no particular order.
std::vector<std::string> namesIn(const fs::path& folder) {
  std::vector<std::string> out;
  for (const auto& entry : fs::directory_iterator(folder))
    out.push_back(entry.path().filename().string());
  std::sort(out.begin(), out.end());
  return out;
}

TEST(DurableFileTest, EveryTemporaryFileHasANameOfItsOwn) {
  enginetest::TempAssets folders;
  const fs::path save = folders.data() / "sd_a.txt";
  // A file under the name a writer of old would have used is never written through.
  std::ofstream(save.string() + ".tmp") << "someone else's";
  std::set<fs::path> names;
  // All three are for the same target and stay in the folder, so a repeated name would fail the
  // insert.
  for (int i = 0; i < 3; ++i) {
    fs::path temp = DurableFile::writeTemporary(save, "bytes " + std::to_string(i));
    EXPECT_TRUE(names.insert(temp).second) << temp;
    EXPECT_EQ(temp.parent_path(), save.parent_path());
    // rfind() with position 0 asks whether the name starts with the prefix: in process 4242 that
    // is "sd_a.txt.4242-".
    EXPECT_EQ(temp.filename().string().rfind("sd_a.txt." + std::to_string(::getpid()) + "-", 0), 0u)
        << temp;
    EXPECT_TRUE(DurableFile::isTemporaryName(temp)) << temp;
    EXPECT_EQ(readText(temp), "bytes " + std::to_string(i));
  }
  EXPECT_EQ(readText(save.string() + ".tmp"), "someone else's");
  EXPECT_NE(DurableFile::temporaryName(save), *names.rbegin());
}

// Writers that share a temporary name take each other's files away before the
// rename ("cannot replace"), or rename a half-written one over the file.
TEST(DurableFileTest, WritersAtOnceNeverShareATemporaryFile) {
  enginetest::TempAssets folders;
  const fs::path file = folders.data() / "accounts.json";
  std::atomic<int> failures{0};
  std::vector<std::thread> writers;
  for (int w = 0; w < 6; ++w) {
    writers.emplace_back([&, w] {
      // Each writer has its own letter and length, 4098 times 'c' for w = 2, so a mixture of two
      // writers would show.
      const std::string bytes(4096 + w, static_cast<char>('a' + w));
      for (int i = 0; i < 40; ++i) {
        try {
          DurableFile::replace(file, bytes);
        } catch (const std::exception&) {
          // An exception leaving a thread would end the program, so it is counted here and checked
          // after the joins.
          ++failures;
        }
      }
    });
  }
  for (auto& t : writers)
    t.join();
  EXPECT_EQ(failures.load(), 0);
  const std::string last = readText(file);
  ASSERT_GE(last.size(), 4096u);
  // Any of the writers may come last, so the first byte tells which letter the rest must repeat;
  // the size check above makes sure there is one.
  EXPECT_EQ(last, std::string(last.size(), last[0])) << "one writer's bytes, whole";
  EXPECT_EQ(namesIn(folders.data()), std::vector<std::string>{"accounts.json"});
}

TEST(DurableFileTest, LeftoversOfDeadWritersGoAndNothingElse) {
  enginetest::TempAssets folders;
  const fs::path data = folders.data();
  // A leftover is a target name, a dot, digits, a dash, digits and ".tmp". The others each break
  // one part: "42-x" has a letter, ".-1" lacks the first number, ".1-2.tmp" lacks the target name,
  // and ".png" follows the ending.
  const std::pair<const char*, bool> files[] = {
      {"sd_a.txt.4242-1.tmp", true},
      {"signin_accounts.json.7-12.tmp", true},
      {"sd_a.txt", false},
      {"sd_a.txt.tmp", false},
      {"notes.tmp", false},
      {"sd_a.txt.42-x.tmp", false},
      {"sd_a.txt.-1.tmp", false},
      {".1-2.tmp", false},
      {"sd_a.txt.1-2.tmp.png", false},
  };
  std::vector<std::string> kept;
  for (const auto& [name, leftover] : files) {
    EXPECT_EQ(DurableFile::isTemporaryName(data / name), leftover) << name;
    std::ofstream(data / name) << "x";
    if (!leftover)
      kept.emplace_back(name);
  }
  fs::create_directory(data / "shots.1-2.tmp");  // a folder is never a leftover
  kept.emplace_back("shots.1-2.tmp");
  std::sort(kept.begin(), kept.end());
  DurableFile::removeLeftovers(data);
  EXPECT_EQ(namesIn(data), kept);
}

}  // namespace
