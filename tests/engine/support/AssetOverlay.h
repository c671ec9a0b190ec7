/*
 * Puts a temporary folder in front of the shipped assets for the lifetime of one object, and lets
 * a test write files into it.
 */
#pragma once

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "engine/assets/Resources.h"
#include "engine/core/Paths.h"

namespace enginetest {

// Files of a test's own, found before the shipped assets while it lives.
class AssetOverlay {
 public:
  AssetOverlay() {
    std::random_device rd;
    root_ = std::filesystem::temp_directory_path() /
            ("fs-engine-overlay-" + std::to_string(rd()) + std::to_string(rd()));
    std::filesystem::create_directories(root_);
    engine::Paths::addAssetOverlay(root_);
  }
  ~AssetOverlay() {
    // Removes all overlays, not only this one. The cache goes too, or assets loaded from here
    // would outlive their files.
    engine::Paths::clearAssetOverlays();
    engine::Resources::clearCache();
    std::error_code ec;
    std::filesystem::remove_all(root_, ec);
  }
  // A copy would delete the folder while the first object still used it.
  AssetOverlay(const AssetOverlay&) = delete;
  AssetOverlay& operator=(const AssetOverlay&) = delete;

  void write(const std::string& relative, const std::string& text) const {
    auto path = root_ / relative;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path) << text;
  }

 private:
  std::filesystem::path root_;
};

}  // namespace enginetest
