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
  // Replaces the file in one step: the bytes go to a temporary file beside it, reach
  // the disk, and the temporary file is renamed over it. A crash leaves the old
  // file or the new one, never a part. Throws std::runtime_error on failure.
  static void replace(const std::filesystem::path& path, const std::string& bytes);
  // Makes renames and new names inside the folder durable.
  static void syncFolder(const std::filesystem::path& folder);
};

}  // namespace engine
