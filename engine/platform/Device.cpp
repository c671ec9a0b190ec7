#include "engine/platform/Device.h"

#include <unistd.h>

#include <fstream>

#include "engine/platform/Sha256.h"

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

}  // namespace

std::string Device::uniqueIdentifier() {
  if (!overrideId().empty())
    return overrideId();
  // The machine id must stay private, so only a one-way hash of it, salted with the
  // game's name, leaves this function; 128 bits of it are plenty to tell devices apart.
  std::string source = "flying-sword device/" + machineId() + "/" + std::to_string(getuid());
  return Sha256::hex(source).substr(0, 32);
}

void Device::overrideUniqueIdentifier(const std::string& id) {
  overrideId() = id;
}

}  // namespace engine
