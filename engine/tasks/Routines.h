#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Owner.h"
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

  // Runs the routine now up to its first wait. A routine hosted by an owner (a
  // component or an object) never resumes after that owner is gone. The handle is
  // the routine's connection: stop() ends it early.
  static RoutineHandle start(Routine routine, const Owner& host = {});
  // The routine never resumes again: a waiting one ends now, one that is running
  // (it stopped itself) ends at its next wait. A finished one is left alone.
  void stop(const RoutineHandle& routine);
  // Stops every routine hosted by that object.
  void stopAll(const GameObject& host);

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
  using Handle = std::coroutine_handle<Routine::promise_type>;
  RoutineHandle begin(Routine routine, const Owner& host);
  void resume(Handle handle);
  void stopWhere(const std::function<bool(const Routine::promise_type&)>& matches);
  struct Waiting {
    Handle handle;
    Wait wait;
  };
  static void finish(Waiting& waiting);
  std::vector<Waiting> waiting_;
  std::vector<Waiting> stepping_;  // taken out of waiting_ by the step that runs now
  std::vector<Handle> running_;    // resumed and not yet suspended, innermost last
  // The step's list of those still waiting, kept so that a steady step allocates nothing.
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
// Until that routine has finished (or failed, or was stopped). Name the handle
// before the co_await: GCC 12 destroys some temporaries of a co_await twice.
WaitAwaiter waitForRoutine(const RoutineHandle& routine);

}  // namespace engine
