#pragma once

#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Paths.h"

// What every target does first: a data folder of its own, and no log at all (a
// rejected input logs an error, which is the answer expected of it).
inline void FuzzQuiet(const char* name) {
  engine::Log::setMinimumLevel(engine::LogLevel::Off);
  auto data = std::filesystem::temp_directory_path() /
              ("fs-fuzz-" + std::string(name) + "-" + std::to_string(getpid()));
  std::filesystem::create_directories(data);
  engine::Paths::setPersistentData(data);
}
