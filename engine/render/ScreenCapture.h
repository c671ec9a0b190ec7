#pragma once

#include <filesystem>
#include <string>

namespace engine {

// Pictures of the screen as PNG files. A relative name goes to the player's
// data folder (names that climb out of it with ".." throw std::invalid_argument);
// an absolute path is used as it is.
class ScreenCapture {
 public:
  // Written at the end of the next rendered frame.
  static void captureScreenshot(const std::string& fileName);
  static std::filesystem::path resolve(const std::string& fileName);

  // The renderer takes the request when it ends a frame.
  static std::string takeRequest();
};

}  // namespace engine
