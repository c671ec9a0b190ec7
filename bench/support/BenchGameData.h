#pragma once

#include <filesystem>
#include <string>

#include "engine/core/Paths.h"
#include "engine/platform/Device.h"
#include "game/foundation/SingletonRegistry.h"

// A data folder of the benchmark's own for the game's save and log, with the device
// identifier fixed so every run reads the same account. Declared before the engine,
// it outlives it: at the end the game's singletons are reset and the folder removed.
class BenchGameData {
 public:
  explicit BenchGameData(const std::string& name)
      : folder_(std::filesystem::temp_directory_path() / name) {
    std::filesystem::create_directories(folder_);
    engine::Paths::setPersistentData(folder_);
    engine::Device::overrideUniqueIdentifier("bench");
  }
  ~BenchGameData() {
    SingletonRegistry::resetAllForTests();
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }
  BenchGameData(const BenchGameData&) = delete;
  BenchGameData& operator=(const BenchGameData&) = delete;

 private:
  std::filesystem::path folder_;
};
