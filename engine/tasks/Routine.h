#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Ref.h"

namespace engine {

// A resumable step of the game: a coroutine that runs on the main thread and
// waits with co_await on frames, real time, scaled time or a condition.
//
//   Routine fadeIn() { co_await nextFrame(); ...; co_await waitRealMs(200); ... }
//
// A routine starts when handed to Routines::start; one hosted by an owner (a
// component or an object) stops for good (without resuming) once that owner is
// destroyed. A failure inside a
// routine ends it and is written to the log.

// What a routine and everyone who names it share: whether it still runs, and
// whether someone asked it to stop.
struct RoutineState {
  bool finished = false;
  bool stopRequested = false;
};

// Names one routine after it was started: it tells whether the routine still runs
// and lets Routines::stop end it. An empty handle names nothing that runs.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::shared_ptr<RoutineState> state) : state_(std::move(state)) {}

  bool running() const { return state_ && !state_->finished; }
  RoutineState* state() const { return state_.get(); }
  friend bool operator==(const RoutineHandle& a, const RoutineHandle& b) {
    return a.state_ == b.state_;
  }

 private:
  std::shared_ptr<RoutineState> state_;
};

class Routine {
 public:
  struct promise_type {
    Liveness host;
    bool hosted = false;
    std::string label;
    std::shared_ptr<RoutineState> state = std::make_shared<RoutineState>();

    ~promise_type() { state->finished = true; }
    Routine get_return_object() {
      return Routine(std::coroutine_handle<promise_type>::from_promise(*this), state);
    }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_never final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
  };

  // The moved-from routine still names the coroutine (handle()), so a caller that
  // handed it to the scheduler can stop it by the same object later.
  Routine(Routine&& other) noexcept : handle_(other.handle_), state_(other.state_) {
    other.handle_ = {};
  }
  Routine& operator=(Routine&&) = delete;
  Routine(const Routine&) = delete;
  ~Routine();

  // Gives up ownership; the scheduler drives the coroutine from here on.
  std::coroutine_handle<promise_type> release() {
    auto h = handle_;
    handle_ = {};
    return h;
  }
  RoutineHandle handle() const { return RoutineHandle(state_); }

 private:
  Routine(std::coroutine_handle<promise_type> h, std::shared_ptr<RoutineState> state)
      : handle_(h), state_(std::move(state)) {}
  std::coroutine_handle<promise_type> handle_;
  std::shared_ptr<RoutineState> state_;
};

}  // namespace engine
