#pragma once

#include <filesystem>
#include <string>

namespace engine {

// Files that must survive a power cut, not only a crash: written and forced to the
// disk before the call returns.
class DurableFile {
 public:
  // Replaces the file's contents; throws std::runtime_error naming the path on failure.
  static void write(const std::filesystem::path& path, const std::string& bytes);
  // Makes renames and new names inside the folder durable.
  static void syncFolder(const std::filesystem::path& folder);
};

}  // namespace engine
