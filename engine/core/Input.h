#pragma once

#include <string>

#include "engine/math/Vec2.h"

namespace engine {

enum class Key { Q, P, W, A, S, D, Space, Escape, Left, Right, Up, Down, Return, Backspace, Count };

// Keys and the pointer as the game reads them. The mouse is the touch pointer:
// button 0 is the primary button. Positions are pixels from the lower-left corner.
// Backends, input replays and tests feed events at any time; they take effect at
// the start of the next frame, so "went down this frame" is never missed.
class Input {
 public:
  static bool getKey(Key key);
  static bool getKeyDown(Key key);
  static bool getKeyUp(Key key);
  // A key press acted on once: true when the key went down this frame and no one
  // has taken that press yet. Several receivers may answer one key (Escape backs
  // out of whatever is on top); the first to act takes it, so one press does one thing.
  static bool takeKeyDown(Key key);
  static Vec2 mousePosition();
  static bool getMouseButton(int button);
  static bool getMouseButtonDown(int button);
  static bool getMouseButtonUp(int button);
  // The text typed this frame (UTF-8), for text fields.
  static const std::string& inputString();

  static void pressKey(Key key);
  static void releaseKey(Key key);
  static void movePointer(Vec2 position);
  static void pressButton(int button);
  static void releaseButton(int button);
  static void typeText(const std::string& utf8);

  // Applies the queued events; the engine calls it first thing in a frame.
  static void beginFrame();
  static void reset();
};

}  // namespace engine
