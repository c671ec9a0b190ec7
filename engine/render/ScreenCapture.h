#pragma once

#include <filesystem>
#include <string>

namespace engine {

// Pictures of the screen as PNG files, always inside the player's data folder:
// names come from scripts and the command line, and a picture must not be able to
// overwrite anything else on the disk. Every writer of pictures asks here first.
class ScreenCapture {
 public:
  // Written at the end of the next rendered frame.
  static void captureScreenshot(const std::string& fileName);

  // The name made plain ("a/./b.png" is "a/b.png"); throws std::invalid_argument
  // with a message for the player when it is empty, absolute, climbs out with ".."
  // or names a folder. Looks at no file.
  static std::filesystem::path checkName(const std::string& fileName);
  // Where the picture goes: checkName, then every symbolic link on the way is
  // followed, and a way that leads out of the data folder (or to no file at all)
  // throws std::invalid_argument too. Creates nothing.
  static std::filesystem::path resolve(const std::string& fileName);
  // resolve, then creates the folders on the way, all of them inside.
  static std::filesystem::path prepare(const std::string& fileName);

  // The renderer takes the request when it ends a frame.
  static std::string takeRequest();
};

}  // namespace engine
