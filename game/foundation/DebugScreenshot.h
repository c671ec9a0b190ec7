#pragma once

#include <string>

// The picture the debug key P takes, wherever P is read: one name for all of them,
// so pictures from the run and from the scene aids sort together by when they were
// taken.
class DebugScreenshot {
 public:
  // The local time in whole milliseconds since the start of year 1, in decimal,
  // followed by "Screenshot.png".
  static std::string Name();
  // Asks the engine's screen capture for a picture under that name.
  static void Capture();
};
