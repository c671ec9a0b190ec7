/*
 * Gives a test its own randomly named folder under the system temp directory and points the
 * engine's global paths at it for the object's lifetime. Because those paths are global, two live
 * instances would overwrite each other's setting.
 */
#pragma once

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "engine/core/Paths.h"

namespace enginetest {

// A throw-away asset folder and data folder for one test.
class TempAssets {
 public:
  TempAssets() {
    std::random_device rd;
    root_ = std::filesystem::temp_directory_path() /
            ("fs-test-" + std::to_string(rd()) + std::to_string(rd()));
    std::filesystem::create_directories(root_ / "assets");
    std::filesystem::create_directories(root_ / "data");
    engine::Paths::setAssets(root_ / "assets");
    engine::Paths::setPersistentData(root_ / "data");
  }
  ~TempAssets() {
    engine::Paths::setAssets({});
    engine::Paths::setPersistentData({});
    // With an error code, remove_all reports failure without throwing, which matters inside a
    // destructor.
    std::error_code ec;
    std::filesystem::remove_all(root_, ec);
  }
  void write(const std::string& relative, const std::string& text) const {
    auto path = root_ / "assets" / relative;
    std::filesystem::create_directories(path.parent_path());
    // The temporary stream closes at the end of this statement, so the text can be read back at
    // once.
    std::ofstream(path) << text;
  }
  std::filesystem::path data() const { return root_ / "data"; }

 private:
  std::filesystem::path root_;
};

}  // namespace enginetest
