#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Input.h"
#include "engine/math/Vec2.h"

namespace engine {

// Timed input read from text, one event a line:
//   FRAME down|up|move [X Y]      pointer; X Y on the 1080x1920 reference canvas,
//                                  origin lower-left (move needs them)
//   FRAME key-down|key-up NAME    a key by name (Q, P, Space, Left, ...)
// '#' starts a comment. FRAME is the value of Time::frameCount() in the frame
// that sees the event (the first frame is 1).
class InputReplay {
 public:
  enum class Kind { PointerDown, PointerUp, PointerMove, KeyDown, KeyUp };
  struct Event {
    std::int64_t frame = 0;
    Kind kind = Kind::PointerMove;
    std::optional<Vec2> canvasPosition;
    Key key = Key::Q;
  };

  static constexpr float kCanvasWidth = 1080.0f;
  static constexpr float kCanvasHeight = 1920.0f;

  // Throws std::runtime_error naming the line of the first bad line.
  static InputReplay parse(const std::string& text);
  static InputReplay load(const std::filesystem::path& file);

  const std::vector<Event>& events() const { return events_; }
  // Queues into engine::Input the events of frames up to `frame` not fed yet;
  // canvas positions become pixels of a screen of the given size.
  void feedUpTo(std::int64_t frame, int screenWidth, int screenHeight);
  bool finished() const { return next_ >= events_.size(); }

 private:
  std::vector<Event> events_;  // in frame order, file order within a frame
  std::size_t next_ = 0;
};

}  // namespace engine
