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
  // A new file beside `path` holding the bytes, on the disk, under a name that no
  // other writer uses ("NAME.PID-N.tmp": this process's id and a count, and never
  // a file that exists already); gives its name. Throws std::runtime_error.
  static std::filesystem::path writeTemporary(const std::filesystem::path& path,
                                              const std::string& bytes);
  // A name of that kind that no file has yet, for a temporary file made otherwise.
  static std::filesystem::path temporaryName(const std::filesystem::path& path);
  // True for the names writeTemporary and temporaryName give.
  static bool isTemporaryName(const std::filesystem::path& path);
  // Removes the temporary files that writers which died before their rename left in
  // the folder. Only while no other process writes there (see FolderLock).
  static void removeLeftovers(const std::filesystem::path& folder);
  // Makes renames and new names inside the folder durable.
  static void syncFolder(const std::filesystem::path& folder);
};

}  // namespace engine
