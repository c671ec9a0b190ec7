#pragma once

#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "engine/core/CacheFiles.h"

namespace enginetest {

// A throw-away cache folder for one test, so that what it makes is not recalled
// from earlier runs and does not stay behind.
class TempCache {
 public:
  TempCache() {
    std::random_device rd;
    root_ = std::filesystem::temp_directory_path() /
            ("fs-cache-" + std::to_string(rd()) + std::to_string(rd()));
    engine::CacheFiles::setRoot(root_);
  }
  ~TempCache() {
    engine::CacheFiles::setRoot({});
    std::error_code ec;
    std::filesystem::remove_all(root_, ec);
  }
  std::vector<std::filesystem::path> entries() const {
    std::vector<std::filesystem::path> found;
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator(engine::CacheFiles::folder(), ec))
      found.push_back(e.path());
    return found;
  }

 private:
  std::filesystem::path root_;
};

}  // namespace enginetest
