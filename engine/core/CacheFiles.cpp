/*
 * Stores made data in one file per entry and reads it back, treating a mismatch as a miss. The
 * kind and description are joined into a key whose hash names the file, and the key is also stored
 * inside it. A file holds the magic, the key's length, the key, the payload's length and the
 * payload; read() and write() must agree on that order. Entries sit under root() in a folder named
 * for the running program, and the first write that gets its folder also clears out stale ones
 * beside it.
 */
#include "engine/core/CacheFiles.h"

#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <mutex>
#include <string>
#include <system_error>

namespace engine {

namespace {

namespace fs = std::filesystem;

constexpr char kMagic[4] = {'F', 'S', 'C', '1'};

std::filesystem::path& rootOverride() {
  static std::filesystem::path root;
  return root;
}

std::uint64_t fnv1a(std::string_view text, std::uint64_t hash = 0xcbf29ce484222325ull) {
  for (unsigned char c : text) {
    hash ^= c;
    hash *= 0x100000001b3ull;
  }
  return hash;
}

// Zero-padded to 16 digits, so names have one length: 255 gives "00000000000000ff". The 17th char
// is the terminator.
std::string hex(std::uint64_t value) {
  char text[17];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(value));
  return text;
}

// The first choice that is set wins, and an environment variable set to nothing counts as unset.
fs::path root() {
  if (!rootOverride().empty())
    return rootOverride();
  const char* xdg = std::getenv("XDG_CACHE_HOME");
  const char* home = std::getenv("HOME");
  if (xdg && *xdg)
    return fs::path(xdg) / "flying-sword";
  if (home && *home)
    return fs::path(home) / ".cache" / "flying-sword";
  return fs::temp_directory_path() / "flying-sword-cache";
}

// This build of the program: its file's size and time of change.
std::string programIdentity() {
  struct stat info {};
  if (stat("/proc/self/exe", &info) != 0)
    return "unknown";
  return hex(fnv1a(std::to_string(info.st_size) + ":" + std::to_string(info.st_mtim.tv_sec) + "." +
                   std::to_string(info.st_mtim.tv_nsec)));
}

// The folders of builds not run for a day go; this build's folder is touched
// by its first write of a run, so a build in use keeps its entries.
void removeStaleBuilds(const fs::path& own) {
  std::error_code ec;
  auto now = fs::file_time_type::clock::now();
  for (const auto& entry : fs::directory_iterator(own.parent_path(), ec)) {
    // Loose files beside the build folders are left alone.
    if (entry.path() == own || !entry.is_directory(ec))
      continue;
    auto changed = fs::last_write_time(entry.path(), ec);
    if (!ec && now - changed > std::chrono::hours(24))
      fs::remove_all(entry.path(), ec);
  }
  fs::last_write_time(own, now, ec);
}

std::string keyOf(std::string_view kind, std::string_view description) {
  std::string key(kind);
  key += '\n';
  key += description;
  return key;
}

// Two keys with the same hash share a path; the later write replaces the earlier entry, and the
// key stored in the file tells read() whose it is.
fs::path entryPath(const std::string& key) {
  return CacheFiles::folder() / hex(fnv1a(key));
}

// Copies the value's bytes in the machine's own order, which read() takes back the same way.
template <typename T>
void put(std::string& out, T value) {
  out.append(reinterpret_cast<const char*>(&value), sizeof value);
}

}  // namespace

fs::path CacheFiles::folder() {
  // Worked out once per run, while root() is asked on each call, so that setRoot() takes effect at
  // once.
  static const std::string identity = programIdentity();
  return root() / identity;
}

void CacheFiles::setRoot(const fs::path& path) {
  rootOverride() = path;
}

std::optional<std::vector<std::uint8_t>> CacheFiles::read(std::string_view kind,
                                                          std::string_view description) {
  const std::string key = keyOf(kind, description);
  std::ifstream in(entryPath(key), std::ios::binary);
  if (!in)
    return std::nullopt;
  char magic[4] = {};
  std::uint64_t keyLength = 0, payloadLength = 0;
  in.read(magic, sizeof magic);
  in.read(reinterpret_cast<char*>(&keyLength), sizeof keyLength);
  // The stored length must equal the wanted key's, so the buffer below is sized by our own key and
  // not by the file.
  if (!in || std::memcmp(magic, kMagic, sizeof kMagic) != 0 || keyLength != key.size())
    return std::nullopt;
  std::string storedKey(key.size(), '\0');
  in.read(storedKey.data(), static_cast<std::streamsize>(storedKey.size()));
  in.read(reinterpret_cast<char*>(&payloadLength), sizeof payloadLength);
  if (!in || storedKey != key)
    return std::nullopt;
  // The file's own length guards against a damaged size before anything is allocated.
  auto here = in.tellg();
  in.seekg(0, std::ios::end);
  auto end = in.tellg();
  // Extra bytes at the end are a miss just like missing ones. A 4-byte key makes a header of 4 + 8
  // + 4 + 8 = 24 bytes, so a payload of 100 needs a file of exactly 124.
  if (here < 0 || end < 0 || static_cast<std::uint64_t>(end - here) != payloadLength)
    return std::nullopt;
  in.seekg(here);
  std::vector<std::uint8_t> payload(payloadLength);
  in.read(reinterpret_cast<char*>(payload.data()), static_cast<std::streamsize>(payloadLength));
  if (!in)
    return std::nullopt;
  return payload;
}

void CacheFiles::write(std::string_view kind, std::string_view description,
                       std::span<const std::uint8_t> payload) {
  static std::once_flag tidied;
  const fs::path own = folder();
  std::error_code ec;
  fs::create_directories(own, ec);
  if (ec)
    return;
  // Has to follow the folder's creation, since the sweep ends by setting that folder's time.
  std::call_once(tidied, [&] { removeStaleBuilds(own); });
  const std::string key = keyOf(kind, description);
  std::string header(kMagic, sizeof kMagic);
  put<std::uint64_t>(header, key.size());
  header += key;
  put<std::uint64_t>(header, payload.size());
  // Written whole under a name of its own, then renamed: a reader in another game
  // sees the old entry, no entry, or the new one, never half of one.
  const fs::path target = entryPath(key);
  fs::path partial = target;
  // The process id keeps running games apart and the counter keeps writes within one apart, so no
  // two writers share a partial file.
  static std::atomic<unsigned> writes{0};
  partial += "." + std::to_string(getpid()) + "-" + std::to_string(++writes) + ".part";
  {
    std::ofstream out(partial, std::ios::binary | std::ios::trunc);
    out.write(header.data(), static_cast<std::streamsize>(header.size()));
    out.write(reinterpret_cast<const char*>(payload.data()),
              static_cast<std::streamsize>(payload.size()));
    if (!out) {
      out.close();
      fs::remove(partial, ec);
      return;
    }
  }
  fs::rename(partial, target, ec);
  if (ec)
    fs::remove(partial, ec);
}

}  // namespace engine
