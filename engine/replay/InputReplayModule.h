#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/Module.h"
#include "engine/replay/InputReplay.h"
#include "engine/replay/ReplayConditions.h"

namespace engine {

// Plays an InputReplay into the running engine. Input steps are queued at the end
// of the frame before, so the frame named in the file sees them; waits, pictures
// and reports run at the end of a frame, after it was drawn. A wait that times out
// or a step that cannot be done fails the replay: it logs the line and asks the
// main loop to end.
class InputReplayModule : public Module {
 public:
  // What the steps that reach beyond input do; a missing one fails its step.
  struct Actions {
    // Writes the frame just drawn as NAME.png; false when nothing could be written.
    // May throw a std::exception that says why the name cannot be used.
    std::function<bool(const std::string& name)> screenshot;
    // Logs the engine's live counts under the label.
    std::function<void(const std::string& label)> reportCounts;
    // The text shown by the UI object of that name; none when no such object shows.
    std::function<std::optional<std::string>(const std::string& name)> shownText;
    // Where the object of that name shows on the screen, from its centre: -1 to 1
    // across each half, y up; an object behind the view gives an edge on its side.
    // None when there is no such object (an aim then holds still).
    std::function<std::optional<Vec2>(const std::string& name)> screenOffset;
    // Where a tap on the UI object of that name (or PANEL/NAME) lands, in screen
    // pixels. Throws a std::exception that says why no tap would reach it.
    std::function<Vec2(const std::string& name)> tapPoint;
  };

  // Throws std::runtime_error naming the line of a wait for a condition not given.
  InputReplayModule(InputReplay replay, ReplayConditions conditions = {}, Actions actions = {});
  const char* name() const override { return "input-replay"; }
  void endFrame() override;
  bool wantsQuit() const override { return quit_ || failure_.has_value(); }

  bool finished() const { return next_ >= replay_.events().size(); }
  // Why the replay failed, naming the line; none while it has not.
  const std::optional<std::string>& failure() const { return failure_; }

 private:
  // Plays the steps due by the end of frame `frame`; input ones for the frame after.
  void advance(std::int64_t frame, bool observe);
  // True when the step is done; false when it must be looked at again next frame.
  bool observe(const InputReplay::Event& step, std::int64_t frame);
  bool waitHolds(const InputReplay::Event& step);
  void fail(const InputReplay::Event& step, const std::string& why);
  void steerAim();
  // Presses where the tap's object shows; false when the step failed.
  bool pressTap(const InputReplay::Event& step);

  InputReplay replay_;
  ReplayConditions conditions_;
  Actions actions_;
  std::size_t next_ = 0;
  std::int64_t anchor_ = 0;  // the frame of the last step played, for +N
  std::optional<double> waitingSince_;
  std::optional<InputReplay::Event> aim_;  // the AIM step being held
  // The frame that sees the release of the TAP being played; the step stays
  // current until then.
  std::optional<std::int64_t> tapReleasedIn_;
  bool quit_ = false;
  std::optional<std::string> failure_;
};

}  // namespace engine
