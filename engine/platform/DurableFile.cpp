/*
 * Writes files so that their bytes are on the disk before the caller goes on. replace() chains the
 * parts: writeTemporary fills and syncs a new file beside the target, rename puts it in place, and
 * syncFolder makes the rename itself last. Temporary names share one pattern, built in
 * nextTemporaryName and recognised by isTemporaryName, which is how removeLeftovers finds what
 * dead writers left; the two must change together.
 */
#include "engine/platform/DurableFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <system_error>

namespace engine {

namespace {

constexpr const char* kTemporaryEnd = ".tmp";
// Names of a dead process with the same id are stepped over; this many in a row
// means something else is wrong.
constexpr int kNameTries = 1000;

[[noreturn]] void fail(const char* what, const std::filesystem::path& path) {
  throw std::runtime_error(std::string(what) + " " + path.string() + ": " + std::strerror(errno));
}

// The process id keeps two processes apart, the count two writers of one process.
std::filesystem::path nextTemporaryName(const std::filesystem::path& path) {
  // Atomic, so threads that ask at the same moment still get different numbers.
  static std::atomic<unsigned long long> count{0};
  std::filesystem::path name = path;
  name += "." + std::to_string(::getpid()) + "-" + std::to_string(++count) + kTemporaryEnd;
  return name;
}

bool allDigits(const std::string& text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) {
    return std::isdigit(static_cast<unsigned char>(c));
  });
}

// Writes everything, forces it to the disk and closes the descriptor.
void writeAndClose(int fd, const std::string& bytes, const std::filesystem::path& path) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    // A signal arrived before any byte was written; the same range is tried again.
    if (n < 0 && errno == EINTR)
      continue;
    if (n <= 0) {
      ::close(fd);
      fail("cannot write", path);
    }
    // write may take only part of the bytes: if 4 of 10 went out, the next turn starts at offset 4
    // with 6 left.
    done += static_cast<std::size_t>(n);
  }
  // write only hands the bytes to the kernel. Without this sync, a rename could reach the disk
  // before the data it points to.
  if (::fsync(fd) != 0) {
    ::close(fd);
    fail("cannot flush to disk", path);
  }
  if (::close(fd) != 0)
    fail("cannot close", path);
}

}  // namespace

// Truncates the file in place, so a crash midway can leave it partly written; replace() keeps the
// old contents until the new ones are complete.
void DurableFile::write(const std::filesystem::path& path, const std::string& bytes) {
  int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0)
    fail("cannot create", path);
  writeAndClose(fd, bytes, path);
}

std::filesystem::path DurableFile::writeTemporary(const std::filesystem::path& path,
                                                  const std::string& bytes) {
  for (int attempt = 0; attempt < kNameTries; ++attempt) {
    const std::filesystem::path temp = nextTemporaryName(path);
    // O_EXCL: a name in use, by anything, is never written through.
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    // Only a taken name is worth another try; other errors, such as a missing folder, are reported
    // at once.
    if (fd < 0 && errno == EEXIST)
      continue;
    if (fd < 0)
      fail("cannot create", temp);
    try {
      writeAndClose(fd, bytes, temp);
    } catch (...) {
      // The error_code form does not throw on a failed removal, so the write error is the one that
      // reaches the caller.
      std::error_code ec;
      std::filesystem::remove(temp, ec);
      throw;
    }
    return temp;
  }
  throw std::runtime_error("no free temporary name beside " + path.string());
}

std::filesystem::path DurableFile::temporaryName(const std::filesystem::path& path) {
  for (int attempt = 0; attempt < kNameTries; ++attempt) {
    std::filesystem::path temp = nextTemporaryName(path);
    std::error_code ec;
    // symlink_status does not follow links, so a link whose target is gone still counts as a taken
    // name.
    if (!std::filesystem::exists(std::filesystem::symlink_status(temp, ec)))
      return temp;
  }
  throw std::runtime_error("no free temporary name beside " + path.string());
}

bool DurableFile::isTemporaryName(const std::filesystem::path& path) {
  const std::string name = path.filename().string();
  const std::string end = kTemporaryEnd;
  if (name.size() <= end.size() || name.compare(name.size() - end.size(), end.size(), end) != 0)
    return false;
  const std::string stem = name.substr(0, name.size() - end.size());
  // For "save.json.412-7.tmp" the stem is "save.json.412-7" and the last dot leaves the tag
  // "412-7". A dot at the very start means no file name precedes the tag, so ".412-7.tmp" is
  // refused.
  const auto dot = stem.rfind('.');
  if (dot == std::string::npos || dot == 0)
    return false;
  const std::string tag = stem.substr(dot + 1);  // PID-N
  const auto dash = tag.find('-');
  // The split is at the first dash, so "1-2-3" fails: "2-3" is not all digits.
  return dash != std::string::npos && allDigits(tag.substr(0, dash)) &&
         allDigits(tag.substr(dash + 1));
}

// Best effort: a folder that cannot be read ends the sweep quietly, and a file that cannot be
// removed is passed over.
void DurableFile::removeLeftovers(const std::filesystem::path& folder) {
  std::error_code ec;
  for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end;
       it.increment(ec)) {
    std::error_code statusError;
    const auto status = it->symlink_status(statusError);
    if (statusError || std::filesystem::is_directory(status) || !isTemporaryName(it->path()))
      continue;
    std::error_code removeError;
    std::filesystem::remove(it->path(), removeError);
  }
}

void DurableFile::replace(const std::filesystem::path& path, const std::string& bytes) {
  const std::filesystem::path temp = writeTemporary(path, bytes);
  std::error_code ec;
  std::filesystem::rename(temp, path, ec);
  if (ec) {
    std::filesystem::remove(temp, ec);
    throw std::runtime_error("cannot replace " + path.string());
  }
  syncFolder(path.parent_path());
}

void DurableFile::syncFolder(const std::filesystem::path& folder) {
  int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0)
    return;  // some file systems cannot open folders; the data itself is synced
  ::fsync(fd);
  ::close(fd);
}

}  // namespace engine
