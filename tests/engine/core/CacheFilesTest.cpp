/*
 * Checks a file cache that stores byte payloads under a kind and a description. The tests write
 * through CacheFiles and read back, and damaged or blocked storage has to show up as an empty
 * answer, not as an error. The cache root is static state, so the fixture points it at a temporary
 * folder before each test and resets it afterwards.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/CacheFiles.h"

namespace {

using engine::CacheFiles;
namespace fs = std::filesystem;

class CacheFilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id gives each running test process its own folder, and clearing it first drops
    // what an earlier run with the same id left.
    root_ = fs::temp_directory_path() / ("fs-cache-test-" + std::to_string(getpid()));
    fs::remove_all(root_);
    CacheFiles::setRoot(root_);
  }
  void TearDown() override {
    CacheFiles::setRoot({});
    fs::remove_all(root_);
  }
  // The one entry the cache holds.
  static fs::path onlyEntry() {
    std::vector<fs::path> entries;
    for (const auto& e : fs::directory_iterator(CacheFiles::folder()))
      entries.push_back(e.path());
    // ASSERT_ macros need a void function, so this only records the failure; the empty case then
    // returns an empty path, where front() would be undefined.
    EXPECT_EQ(entries.size(), 1u);
    return entries.empty() ? fs::path{} : entries.front();
  }
  fs::path root_;
};

const std::vector<std::uint8_t> kPayload{1, 2, 3, 250, 0, 7};

TEST_F(CacheFilesTest, AnEntryAnswersOnlyItsOwnKindAndDescription) {
  EXPECT_FALSE(CacheFiles::read("sprite", "{\"size\": [4, 4]}"));
  CacheFiles::write("sprite", "{\"size\": [4, 4]}", kPayload);
  EXPECT_EQ(CacheFiles::read("sprite", "{\"size\": [4, 4]}"), kPayload);
  EXPECT_FALSE(CacheFiles::read("sound", "{\"size\": [4, 4]}"));
  EXPECT_FALSE(CacheFiles::read("sprite", "{\"size\": [4, 5]}"));
  // Written again, the newer payload is the one read.
  CacheFiles::write("sprite", "{\"size\": [4, 4]}", std::vector<std::uint8_t>{9});
  EXPECT_EQ(CacheFiles::read("sprite", "{\"size\": [4, 4]}"), std::vector<std::uint8_t>{9});
  EXPECT_TRUE(fs::path(CacheFiles::folder()).string().starts_with(root_.string()));
}

TEST_F(CacheFilesTest, DamagedEntriesAreMisses) {
  CacheFiles::write("sound", "tune", kPayload);
  const fs::path entry = onlyEntry();
  const auto whole = fs::file_size(entry);
  // Cut short, one byte too long, and overwritten with something else.
  fs::resize_file(entry, whole - 1);
  EXPECT_FALSE(CacheFiles::read("sound", "tune"));
  CacheFiles::write("sound", "tune", kPayload);
  // The temporary stream closes at the end of the statement, so the extra byte is in the file
  // before the read.
  std::ofstream(entry, std::ios::app | std::ios::binary) << 'x';
  EXPECT_FALSE(CacheFiles::read("sound", "tune"));
  std::ofstream(entry, std::ios::trunc | std::ios::binary) << "not an entry at all";
  EXPECT_FALSE(CacheFiles::read("sound", "tune"));
  // A write mends it.
  CacheFiles::write("sound", "tune", kPayload);
  EXPECT_EQ(CacheFiles::read("sound", "tune"), kPayload);
}

TEST_F(CacheFilesTest, AnUnwritableFolderOnlyCostsTheWork) {
  // The cache's root is a file: nothing can be written below it.
  fs::create_directories(root_.parent_path());
  // SetUp removed this path, so a plain file can take the folder's place. An exception from write
  // would fail the test.
  std::ofstream(root_) << "in the way";
  CacheFiles::write("sound", "tune", kPayload);
  EXPECT_FALSE(CacheFiles::read("sound", "tune"));
  fs::remove(root_);
}

}  // namespace
