#include "engine/platform/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <string>
#include <utility>

namespace engine {

std::optional<FolderLock> FolderLock::tryTake(const std::filesystem::path& folder) {
  const std::filesystem::path file = folder / kFileName;
  // The file only carries the lock; it is never written, and a link in its place
  // is not followed. Closed on exec, so no program the game starts keeps it.
  int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
  if (fd < 0) {
    throw std::runtime_error("cannot open the lock file " + file.string() + ": " +
                             std::strerror(errno));
  }
  // flock, not fcntl: an fcntl lock goes as soon as the process closes any
  // descriptor of the file, and it never refuses the process that holds it.
  while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    const int error = errno;
    if (error == EINTR)
      continue;
    ::close(fd);
    if (error == EWOULDBLOCK)
      return std::nullopt;
    throw std::runtime_error("cannot lock " + file.string() + ": " + std::strerror(error));
  }
  return FolderLock(fd);
}

FolderLock::FolderLock(FolderLock&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}

FolderLock& FolderLock::operator=(FolderLock&& other) noexcept {
  if (this != &other) {
    release();
    fd_ = std::exchange(other.fd_, -1);
  }
  return *this;
}

FolderLock::~FolderLock() {
  release();
}

void FolderLock::release() {
  if (fd_ >= 0)
    ::close(fd_);
  fd_ = -1;
}

}  // namespace engine
