#pragma once

namespace engine {

// How an engine is made: which backends, and the size of its frame.
struct EngineOptions {
  bool headless = true;    // null backends, no window, no sound device
  bool offscreen = false;  // real rendering without a display
  int width = 540;
  int height = 960;

  // Nobody watches these runs in real time: the clock advances one target frame
  // per loop, however long the frame took, so that they play the same every time.
  bool stepsClock() const { return headless || offscreen; }
};

}  // namespace engine
