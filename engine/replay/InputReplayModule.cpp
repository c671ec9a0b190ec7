/*
 * Plays a recorded list of steps against the running engine, one cursor (next_) moving through
 * them in order. The constructor and endFrame both call advance, which queues input for the coming
 * frame and hands the other steps to observe. A step that is not yet due or does not yet hold
 * keeps the cursor where it is, so later steps wait behind it. Failures go through fail, which
 * fills failure_; from then on wantsQuit is true and nothing more is played.
 */
#include "engine/replay/InputReplayModule.h"

#include <sstream>
#include <stdexcept>

#include "engine/core/Clock.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/math/MathUtil.h"

namespace engine {

namespace {

// Names a step for the log and for failure messages. Only waits and steps that can fail are named,
// so the input kinds other than Tap have no case of their own.
std::string stepName(const InputReplay::Event& step) {
  switch (step.kind) {
    case InputReplay::Kind::Wait:
      return "WAIT_" + step.condition + " " + step.argument;
    case InputReplay::Kind::Shot:
      return "SHOT " + step.argument;
    case InputReplay::Kind::Counts:
      return "COUNTS " + step.argument;
    case InputReplay::Kind::Text:
      return "TEXT " + step.argument;
    case InputReplay::Kind::Tap:
      return "TAP " + step.argument;
    default:
      return "QUIT";
  }
}

}  // namespace

InputReplayModule::InputReplayModule(InputReplay replay, ReplayConditions conditions,
                                     Actions actions)
    : replay_(std::move(replay)), conditions_(std::move(conditions)), actions_(std::move(actions)) {
  // Checked up front so that a misspelt condition stops the replay before it starts; waitHolds
  // relies on this when it dereferences the result of find.
  for (const auto& step : replay_.events()) {
    if (step.kind == InputReplay::Kind::Wait && !conditions_.find(step.condition)) {
      throw std::runtime_error("input replay line " + std::to_string(step.line) +
                               ": no condition " + step.condition + " to wait for (" +
                               conditions_.names() + ")");
    }
  }
  // Steps with a relative frame count from here until a first step has been played.
  anchor_ = Time::frameCount();
  // Queues the input due in the very next frame, which the first endFrame would be too late for.
  // No frame has been drawn yet, so playing stops at the first step that is not input.
  advance(Time::frameCount(), false);
}

void InputReplayModule::endFrame() {
  // Runs before steerAim, so an aim that was just replaced or let go is not steered any more.
  advance(Time::frameCount(), true);
  if (aim_ && !wantsQuit())
    steerAim();
}

void InputReplayModule::steerAim() {
  // A player's thumb: the further off the mark, the further the drag, full at a
  // third of the screen away.
  constexpr float kFullAt = 1.0f / 3.0f;
  std::optional<Vec2> offset;
  if (actions_.screenOffset)
    offset = actions_.screenOffset(aim_->argument);
  // With an offset of 0.1 the drag is 0.1 / (1/3) = 0.3 of the radius; from a third of the way
  // onwards it stays at 1. Each axis is limited on its own. Without an offset the pointer returns
  // to the aim's centre.
  Vec2 drag = offset ? Vec2{clamp(offset->x / kFullAt, -1.0f, 1.0f),
                            clamp(offset->y / kFullAt, -1.0f, 1.0f)}
                     : Vec2{0, 0};
  InputReplay::Event move;
  move.kind = InputReplay::Kind::PointerMove;
  move.canvasPosition = *aim_->canvasPosition + drag * aim_->radius;
  InputReplay::feed(move, Screen::width(), Screen::height());
}

// Queues the pointer move before the press, so the press lands on the object found now. Does not
// move the cursor: advance keeps the tap current until its release.
bool InputReplayModule::pressTap(const InputReplay::Event& step) {
  if (!actions_.tapPoint) {
    fail(step, "nothing finds UI objects on the screen");
    return false;
  }
  Vec2 point;
  try {
    point = actions_.tapPoint(step.argument);
  } catch (const std::exception& e) {
    fail(step, e.what());
    return false;
  }
  Input::movePointer(point);
  Input::pressButton(0);
  return true;
}

void InputReplayModule::advance(std::int64_t frame, bool observing) {
  // The release comes two frames after the press, as in the scripts' taps by
  // position: the control is seen held for a frame between the two.
  constexpr std::int64_t kTapFrames = 2;
  const auto& steps = replay_.events();
  // Several steps can be played in one pass, and a step whose frame has already gone by is played
  // at once.
  while (next_ < steps.size() && !wantsQuit()) {
    const InputReplay::Event& step = steps[next_];
    // A press queued at the end of frame 9 is seen by frame 10 and sets tapReleasedIn_ to 12. The
    // pass after frame 10 returns here; the one after frame 11 queues the release, and relative
    // steps then count from 12.
    if (tapReleasedIn_) {
      if (*tapReleasedIn_ > frame + 1)
        return;
      Input::releaseButton(0);
      anchor_ = frame + 1;
      tapReleasedIn_.reset();
      ++next_;
      continue;
    }
    std::int64_t due = step.relative ? anchor_ + step.frame : step.frame;
    if (step.kind == InputReplay::Kind::Tap) {
      if (due > frame + 1 || !pressTap(step))
        return;
      // The tap takes over the pointer, so a held aim must stop moving it.
      aim_.reset();
      tapReleasedIn_ = frame + 1 + kTapFrames;
      continue;
    }
    if (step.isInput()) {
      // Queued now, the step is seen at the beginning of the next frame.
      if (due > frame + 1)
        return;
      InputReplay::feed(step, Screen::width(), Screen::height());
      if (step.kind == InputReplay::Kind::Aim)
        aim_ = step;
      else if (step.kind == InputReplay::Kind::PointerUp ||
               step.kind == InputReplay::Kind::PointerDown)
        aim_.reset();
      anchor_ = frame + 1;
    } else {
      // If a wait holds at the end of frame 20, anchor_ becomes 20, and an input step at +1 is due
      // in frame 21 and still queued in this same pass.
      if (!observing || due > frame || !observe(step, frame))
        return;
      anchor_ = frame;
    }
    ++next_;
  }
}

// A failing picture, count or text step still returns true; the replay ends because fail has set
// failure_, not because of the result here.
bool InputReplayModule::observe(const InputReplay::Event& step, std::int64_t frame) {
  switch (step.kind) {
    case InputReplay::Kind::Wait:
      return waitHolds(step);
    case InputReplay::Kind::Shot:
      try {
        if (!actions_.screenshot || !actions_.screenshot(step.argument))
          fail(step, "the picture could not be written");
      } catch (const std::exception& e) {
        fail(step, e.what());
      }
      return true;
    case InputReplay::Kind::Counts:
      if (!actions_.reportCounts) {
        fail(step, "nothing reports the live counts");
        return true;
      }
      actions_.reportCounts(step.argument);
      return true;
    case InputReplay::Kind::Text: {
      std::optional<std::string> text;
      if (actions_.shownText)
        text = actions_.shownText(step.argument);
      if (!text) {
        fail(step, "no text object of that name is shown");
        return true;
      }
      Log::info("input replay line ", step.line, ": text of ", step.argument, " at frame ", frame,
                ": \"", *text, "\"");
      return true;
    }
    default:
      Log::info("input replay line ", step.line, ": quit at frame ", frame);
      quit_ = true;
      return true;
  }
}

// Asks the condition once per call and measures the timeout in real time from the first call, not
// from the start of the replay. The condition is asked before the time is compared, so a timeout
// of 0 still gets one try.
bool InputReplayModule::waitHolds(const InputReplay::Event& step) {
  const double now = Time::realtimeSinceStartup();
  if (!waitingSince_)
    waitingSince_ = now;
  bool holds = false;
  try {
    holds = (*conditions_.find(step.condition))(step.argument);
  } catch (const std::exception& e) {
    fail(step, std::string("the condition failed: ") + e.what());
    return false;
  }
  if (holds) {
    Log::info("input replay line ", step.line, ": ", stepName(step), " held at frame ",
              Time::frameCount());
    // Cleared so that the next wait starts its own timeout.
    waitingSince_.reset();
    return true;
  }
  if (now - *waitingSince_ >= step.timeoutSeconds) {
    std::ostringstream why;
    why << "did not hold within " << step.timeoutSeconds << " s";
    fail(step, why.str());
  }
  return false;
}

void InputReplayModule::fail(const InputReplay::Event& step, const std::string& why) {
  failure_ = "input replay line " + std::to_string(step.line) + ": " + stepName(step) + ": " + why;
  Log::error(*failure_);
  // What the screen showed when it went wrong, for whoever reads the log.
  if (actions_.screenshot && step.kind != InputReplay::Kind::Shot) {
    // An exception here is only logged, so the first reason stays in failure_.
    try {
      actions_.screenshot("replay-failed");
    } catch (const std::exception& e) {
      Log::error("no picture of the failure: ", e.what());
    }
  }
}

}  // namespace engine
