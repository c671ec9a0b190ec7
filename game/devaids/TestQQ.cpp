/*
 * Captures a debug screenshot in the update where P goes down.
 */
#include "game/devaids/TestQQ.h"

#include "engine/core/Input.h"
#include "game/foundation/DebugScreenshot.h"

void TestQQ::update() {
  if (engine::Input::getKeyDown(engine::Key::P))
    DebugScreenshot::Capture();
}
