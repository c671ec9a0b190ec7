#pragma once

#include <string>

namespace engine {

// Facts about this machine and user that the game may rely on.
class Device {
 public:
  // Stable for this machine and user, and reveals neither (a hash, not the machine id).
  static std::string uniqueIdentifier();
  // Tests pin it to play "another device".
  static void overrideUniqueIdentifier(const std::string& id);
};

}  // namespace engine
