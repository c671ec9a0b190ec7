#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Input.h"
#include "engine/math/Vec2.h"

namespace engine {

// A script of input and checks read from text, one step a line, played in order:
//   [WHEN] down|up|move [X Y]      pointer; X Y on the 1080x1920 reference canvas,
//                                  origin lower-left (move needs them)
//   [WHEN] key-down|key-up NAME    a key by name (Q, P, Space, Left, ...)
//   [WHEN] type TEXT               text typed into the focused field (UTF-8)
//   [WHEN] TAP NAME                a tap on the UI object NAME (or PANEL/NAME, the one
//                                  under the object PANEL): pressed at the centre of
//                                  its rectangle as it shows on the screen, released
//                                  two frames later; the step below counts its frames
//                                  from the release. When no such object is shown, its
//                                  centre is off the screen or a tap there would reach
//                                  another object (one over it), the run fails, naming
//                                  the line. Taps by name outlive a change of layout:
//                                  scripts use them for every named control, and
//                                  positions only for the stick and free aims
//   [WHEN] AIM X Y RADIUS OBJECT   presses at (X, Y), then every frame drags up to
//                                  RADIUS away toward where OBJECT shows on the screen,
//                                  as a player steers a stick at a mark, until the
//                                  next down, up or TAP
//   [WHEN] WAIT_COND ARG [SECONDS] waits until condition COND holds for ARG (the
//                                  conditions are given by whoever plays the script:
//                                  WAIT_SCENE Scenes/Main, WAIT_PANEL LobbyPanel);
//                                  after SECONDS (default 30) of the clock's real time
//                                  the run fails, naming the line
//   [WHEN] SHOT NAME               a picture of the frame, NAME.png in the data folder
//                                  (NAME may hold folders but never leads out of it)
//   [WHEN] COUNTS LABEL            the engine's live counts into the log
//   [WHEN] TEXT NAME               the text shown by the UI object NAME (or PANEL/NAME,
//                                  the one under the object PANEL) into the log
//   [WHEN] QUIT                    ends the run
// WHEN is FRAME, the value of Time::frameCount() in the frame that sees the step
// (the first frame is 1; a step is never played before the one above it), or +N,
// N frames after the frame of the step above; without it a step follows the one
// above as soon as it can. Lines with a FRAME that follow each other are played in
// frame order. Input is seen in the frame named; a wait, a picture or a report
// looks at the frame named once it has been drawn. '#' starts a comment.
class InputReplay {
 public:
  enum class Kind {
    PointerDown,
    PointerUp,
    PointerMove,
    KeyDown,
    KeyUp,
    Type,
    Tap,
    Aim,
    Wait,
    Shot,
    Counts,
    Text,
    Quit
  };
  // One step of the script.
  struct Event {
    std::int64_t frame = 0;  // the frame, or with `relative` the frames after the step above
    bool relative = false;
    Kind kind = Kind::PointerMove;
    std::optional<Vec2> canvasPosition;
    Key key = Key::Q;
    std::string condition;  // Wait: the name after WAIT_
    // Wait: what it waits for; Shot, Counts, Text, Tap, Aim: the name; Type: the text
    std::string argument;
    double timeoutSeconds = 30.0;
    float radius = 0.0f;  // Aim: how far the pointer may go from where it pressed
    int line = 0;
    bool isInput() const { return kind <= Kind::Aim; }
  };

  static constexpr float kCanvasWidth = 1080.0f;
  static constexpr float kCanvasHeight = 1920.0f;

  // Throws std::runtime_error naming the line of the first bad line.
  static InputReplay parse(const std::string& text);
  static InputReplay load(const std::filesystem::path& file);

  const std::vector<Event>& events() const { return events_; }
  // Queues the input step into engine::Input; canvas positions become pixels of
  // a screen of the given size. Other steps queue nothing, and neither does a tap:
  // where it lands depends on what the screen shows, which InputReplayModule asks.
  static void feed(const Event& event, int screenWidth, int screenHeight);

 private:
  std::vector<Event> events_;  // in playing order
};

}  // namespace engine
