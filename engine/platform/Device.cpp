#include "engine/platform/Device.h"

#include <unistd.h>

#include <cstdint>
#include <fstream>
#include <iomanip>
#include <sstream>

namespace engine {

namespace {

std::string& overrideId() {
  static std::string id;
  return id;
}

std::string machineId() {
  for (const char* path : {"/etc/machine-id", "/var/lib/dbus/machine-id"}) {
    std::ifstream in(path);
    std::string line;
    if (in && std::getline(in, line) && !line.empty())
      return line;
  }
  char host[256] = {};
  gethostname(host, sizeof host - 1);
  return host;
}

// 64-bit FNV-1a, twice with different salts, for a 32-hex-digit identifier.
std::uint64_t fnv1a(const std::string& text, std::uint64_t salt) {
  std::uint64_t h = 1469598103934665603ull ^ salt;
  for (unsigned char c : text) {
    h ^= c;
    h *= 1099511628211ull;
  }
  return h;
}

}  // namespace

std::string Device::uniqueIdentifier() {
  if (!overrideId().empty())
    return overrideId();
  std::string source = machineId() + "/" + std::to_string(getuid()) + "/flying-sword";
  std::ostringstream out;
  out << std::hex << std::setfill('0') << std::setw(16) << fnv1a(source, 0x5bd1e995u)
      << std::setw(16) << fnv1a(source, 0x27d4eb2fu);
  return out.str();
}

void Device::overrideUniqueIdentifier(const std::string& id) {
  overrideId() = id;
}

}  // namespace engine
