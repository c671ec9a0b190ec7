#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/tasks/Routine.h"

namespace engine {

class GameObject;

// Schedules waiting routines and resumes them at the routine step of a frame.
class Routines {
 public:
  Routines();
  ~Routines();
  Routines(const Routines&) = delete;
  Routines& operator=(const Routines&) = delete;

  static Routines& current();
  static void bind(Routines* routines);

  // Runs the routine now up to its first wait. A hosted routine never resumes
  // after its host object is gone.
  static void start(Routine routine);
  static void start(Routine routine, GameObject& host);

  // The routine step of the frame: resumes every routine whose wait is over.
  void step();
  std::size_t waitingCount() const { return waiting_.size(); }

  struct Wait {
    enum class Kind { Frames, RealTime, ScaledTime, Condition };
    Kind kind = Kind::Frames;
    std::int64_t untilFrame = 0;
    double until = 0.0;
    std::function<bool()> condition;
  };
  void suspend(std::coroutine_handle<Routine::promise_type> handle, Wait wait);

 private:
  void begin(Routine routine, Liveness host, bool hosted);
  struct Waiting {
    std::coroutine_handle<Routine::promise_type> handle;
    Wait wait;
  };
  std::vector<Waiting> waiting_;
  // The step's working lists, kept so that a steady step allocates nothing.
  std::vector<Waiting> stepping_;
  std::vector<Waiting> kept_;
};

// What a routine can co_await.
struct WaitAwaiter {
  Routines::Wait wait;
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<Routine::promise_type> h) {
    Routines::current().suspend(h, wait);
  }
  void await_resume() const noexcept {}
};

// The next frame of the main loop (counted at the routine step).
WaitAwaiter nextFrame();
WaitAwaiter waitFrames(int frames);
// Real time, untouched by the time scale.
WaitAwaiter waitRealMs(double milliseconds);
WaitAwaiter waitRealSeconds(double seconds);
// Scaled game time: stands still while the time scale is 0.
WaitAwaiter waitSeconds(double seconds);
// Checked once per frame until it holds.
WaitAwaiter waitUntil(std::function<bool()> condition);

}  // namespace engine
