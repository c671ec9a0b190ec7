#pragma once

#include <filesystem>
#include <optional>

namespace engine {

// An advisory lock on a file in a folder, held for as long as the object lives, so
// that one process at a time writes the folder. The kernel lets go of it when the
// process ends, however it ends: a crash never leaves the folder locked.
class FolderLock {
 public:
  static constexpr const char* kFileName = "game.lock";

  // Takes the lock of `folder`, or none when another process holds it. Throws
  // std::runtime_error naming the file when the lock file cannot be opened or
  // locked at all.
  static std::optional<FolderLock> tryTake(const std::filesystem::path& folder);

  FolderLock(FolderLock&& other) noexcept;
  FolderLock& operator=(FolderLock&& other) noexcept;
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;
  ~FolderLock();

 private:
  explicit FolderLock(int fd) : fd_(fd) {}
  void release();

  int fd_ = -1;
};

}  // namespace engine
