/*
 * Builds a file name from the local wall clock and passes it to the engine's screen capture.
 */
#include "game/foundation/DebugScreenshot.h"

#include "engine/platform/WallClock.h"
#include "engine/render/ScreenCapture.h"

std::string DebugScreenshot::Name() {
  return std::to_string(engine::WallClock::localMillisecondsSinceYearOne()) + "Screenshot.png";
}

void DebugScreenshot::Capture() {
  engine::ScreenCapture::captureScreenshot(Name());
}
