/*
 * Feeds events one frame ahead; the constructor covers the frame that has no endFrame() of this
 * module before it.
 */
#include "engine/window/InputReplayModule.h"

#include "engine/core/Clock.h"
#include "engine/core/Screen.h"

namespace engine {

InputReplayModule::InputReplayModule(InputReplay replay) : replay_(std::move(replay)) {
  replay_.feedUpTo(Time::frameCount() + 1, Screen::width(), Screen::height());
}

void InputReplayModule::endFrame() {
  replay_.feedUpTo(Time::frameCount() + 1, Screen::width(), Screen::height());
}

}  // namespace engine
