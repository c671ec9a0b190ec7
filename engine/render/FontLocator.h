#pragma once

#include <filesystem>
#include <vector>

namespace engine {

// Font files on this machine that can draw the game's text, best first: a CJK
// family, then general ones. Uses the system's font configuration, read once.
class FontLocator {
 public:
  static std::vector<std::filesystem::path> candidates();
};

}  // namespace engine
