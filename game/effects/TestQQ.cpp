/*
 * On the frame P goes down, requests a screenshot named from the local clock, so presses in
 * different milliseconds get different names.
 */
#include "game/effects/TestQQ.h"

#include "engine/core/Input.h"
#include "engine/platform/WallClock.h"
#include "engine/render/ScreenCapture.h"

std::string TestQQ::ScreenshotName() {
  return std::to_string(engine::WallClock::localMillisecondsSinceYearOne()) + "Screenshot.png";
}

void TestQQ::update() {
  if (engine::Input::getKeyDown(engine::Key::P))
    engine::ScreenCapture::captureScreenshot(ScreenshotName());
}
