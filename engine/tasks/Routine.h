#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <string>

#include "engine/core/Ref.h"

namespace engine {

// A resumable step of the game: a coroutine that runs on the main thread and
// waits with co_await on frames, real time, scaled time or a condition.
//
//   Routine fadeIn() { co_await nextFrame(); ...; co_await waitRealMs(200); ... }
//
// A routine starts when handed to Routines::start; one hosted by an object stops
// for good (without resuming) once that object is destroyed. A failure inside a
// routine ends it and is written to the log.
class Routine {
 public:
  struct promise_type {
    Liveness host;
    bool hosted = false;
    std::string label;

    Routine get_return_object() {
      return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
    }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_never final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
  };

  Routine(Routine&& other) noexcept : handle_(other.handle_) { other.handle_ = {}; }
  Routine& operator=(Routine&&) = delete;
  Routine(const Routine&) = delete;
  ~Routine();

  // Gives up ownership; the scheduler drives the coroutine from here on.
  std::coroutine_handle<promise_type> release() {
    auto h = handle_;
    handle_ = {};
    return h;
  }

 private:
  explicit Routine(std::coroutine_handle<promise_type> h) : handle_(h) {}
  std::coroutine_handle<promise_type> handle_;
};

}  // namespace engine
