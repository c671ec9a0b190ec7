/*
 * Keeps suspended coroutines together with what they wait for and resumes them from the main loop.
 * Starting a routine runs it at once up to its first co_await, whose awaiter stores the handle
 * here; each step then tests the stored waits and resumes those that are due, which may suspend
 * again. The frame belongs to the Routine until release, then to this scheduler, and frees itself
 * when the body ends. A scheduler must be bound before a routine starts or suspends.
 */
#include "engine/tasks/Routines.h"

#include <stdexcept>

#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

namespace {
Routines* boundRoutines = nullptr;
}

void Routine::promise_type::unhandled_exception() {
  try {
    // Rethrown to learn its type. The failure goes no further than the log: the frame then ends
    // normally, and the promise's destructor marks the routine finished.
    std::rethrow_exception(std::current_exception());
  } catch (const std::exception& e) {
    Log::error("routine failed", label.empty() ? "" : " (" + label + ")", ": ", e.what());
  } catch (...) {
    Log::error("routine failed with an unknown error");
  }
}

Routine::~Routine() {
  if (handle_)
    handle_.destroy();
}

Routines::Routines() = default;

Routines::~Routines() {
  for (auto& w : waiting_)
    w.handle.destroy();
  if (boundRoutines == this)
    boundRoutines = nullptr;
}

Routines& Routines::current() {
  if (!boundRoutines)
    throw std::logic_error("no engine is running");
  return *boundRoutines;
}

void Routines::bind(Routines* routines) {
  boundRoutines = routines;
}

RoutineHandle Routines::start(Routine routine, const Owner& host) {
  return current().begin(std::move(routine), host);
}

RoutineHandle Routines::begin(Routine routine, const Owner& host) {
  RoutineHandle named = routine.handle();
  auto handle = routine.release();
  // A Routine already moved from or released has no coroutine left, so nothing runs again; its
  // shared state still names the one started earlier.
  if (!handle)
    return named;
  handle.promise().host = host.liveness();
  handle.promise().hosted = host.bound();
  resume(handle);
  return named;
}

void Routines::finish(Waiting& waiting) {
  waiting.handle.destroy();
  waiting.handle = {};
}

void Routines::resume(Handle handle) {
  running_.push_back(handle);
  // The coroutine may finish and free its frame before this returns, so the entry is then dropped
  // by position, without reading the handle.
  handle.resume();
  running_.pop_back();
}

void Routines::suspend(Handle handle, Wait wait) {
  // A routine that stopped itself (or its host's routines) ends at this wait.
  if (handle.promise().state->stopRequested) {
    handle.destroy();
    return;
  }
  waiting_.push_back({handle, std::move(wait)});
}

void Routines::stop(const RoutineHandle& routine) {
  RoutineState* state = routine.state();
  if (!state || state->finished)
    return;
  stopWhere([state](const Routine::promise_type& p) { return p.state.get() == state; });
}

void Routines::stopAll(const GameObject& host) {
  const Liveness& alive = host.liveness();
  stopWhere([&alive](const Routine::promise_type& p) { return p.hosted && p.host == alive; });
}

void Routines::stopWhere(const std::function<bool(const Routine::promise_type&)>& matches) {
  // A coroutine cannot be destroyed while it executes, so it is marked here and suspend destroys
  // it at its next wait.
  for (Handle h : running_) {
    if (matches(h.promise()))
      h.promise().state->stopRequested = true;
  }
  // The step that runs now skips its marked entries; waiting ones end at once.
  for (Waiting& w : stepping_) {
    if (w.handle && matches(w.handle.promise()))
      w.handle.promise().state->stopRequested = true;
  }
  std::vector<Handle> ended;
  std::erase_if(waiting_, [&](const Waiting& w) {
    if (!matches(w.handle.promise()))
      return false;
    ended.push_back(w.handle);
    return true;
  });
  // Destroyed after the list is settled: a destructor may start or stop routines.
  for (Handle h : ended)
    h.destroy();
}

void Routines::step() {
  Clock& clock = Time::clock();
  // Routines suspended while this step runs wait for a later step.
  stepping_.swap(waiting_);
  waiting_.clear();
  std::vector<Waiting>& stillWaiting = kept_;
  stillWaiting.clear();
  for (std::size_t i = 0; i < stepping_.size(); ++i) {
    Waiting& w = stepping_[i];
    auto& promise = w.handle.promise();
    // Tested before the wait, so a condition that uses a destroyed host is not called. An empty
    // liveness counts as gone only for a hosted routine.
    if (promise.state->stopRequested || (promise.hosted && !(promise.host && *promise.host))) {
      finish(w);
      continue;
    }
    bool due = false;
    switch (w.wait.kind) {
      case Wait::Kind::Frames:
        due = clock.frameCount() >= w.wait.untilFrame;
        break;
      case Wait::Kind::RealTime:
        due = clock.realtimeSinceStartup() >= w.wait.until;
        break;
      case Wait::Kind::ScaledTime:
        due = clock.time() >= w.wait.until;
        break;
      case Wait::Kind::Condition:
        try {
          due = w.wait.condition();
        } catch (const std::exception& e) {
          Log::error("routine wait condition failed: ", e.what());
          finish(w);
          continue;
        }
        break;
    }
    if (due) {
      Handle h = w.handle;
      // From here on the entry names nothing: the routine may end or wait anew.
      w.handle = {};
      resume(h);
    } else {
      // The entry in stepping_ keeps its handle too, so a stop later in this step still finds the
      // routine there and marks it.
      stillWaiting.push_back(w);
    }
  }
  stepping_.clear();
  // A routine stopped during this step may still sit among those not yet due.
  std::erase_if(stillWaiting, [](const Waiting& w) {
    if (!w.handle.promise().state->stopRequested)
      return false;
    w.handle.destroy();
    return true;
  });
  stillWaiting.insert(stillWaiting.end(), std::make_move_iterator(waiting_.begin()),
                      std::make_move_iterator(waiting_.end()));
  waiting_.swap(stillWaiting);
}

WaitAwaiter nextFrame() {
  return waitFrames(1);
}

WaitAwaiter waitFrames(int frames) {
  Routines::Wait w;
  w.kind = Routines::Wait::Kind::Frames;
  // Counts below 1 become 1: waitFrames(0) called in frame 20 waits for frame 21.
  w.untilFrame = Time::frameCount() + (frames < 1 ? 1 : frames);
  return {std::move(w)};
}

WaitAwaiter waitRealMs(double milliseconds) {
  return waitRealSeconds(milliseconds / 1000.0);
}

WaitAwaiter waitRealSeconds(double seconds) {
  Routines::Wait w;
  w.kind = Routines::Wait::Kind::RealTime;
  // The deadline is fixed at the call, not at the co_await: at 12.0 s, a wait of 0.5 ends at the
  // first step at or after 12.5.
  w.until = Time::realtimeSinceStartup() + seconds;
  return {std::move(w)};
}

WaitAwaiter waitSeconds(double seconds) {
  Routines::Wait w;
  w.kind = Routines::Wait::Kind::ScaledTime;
  w.until = Time::time() + seconds;
  return {std::move(w)};
}

WaitAwaiter waitUntil(std::function<bool()> condition) {
  Routines::Wait w;
  w.kind = Routines::Wait::Kind::Condition;
  w.condition = std::move(condition);
  return {std::move(w)};
}

WaitAwaiter waitForRoutine(const RoutineHandle& routine) {
  // The copied handle keeps the state alive after the frame is gone. An empty handle is not
  // running, so that wait ends at the next step.
  return waitUntil([routine] { return !routine.running(); });
}

}  // namespace engine
