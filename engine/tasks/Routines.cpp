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

void Routines::start(Routine routine) {
  current().begin(std::move(routine), nullptr, false);
}

void Routines::start(Routine routine, GameObject& host) {
  current().begin(std::move(routine), host.liveness(), true);
}

void Routines::begin(Routine routine, Liveness host, bool hosted) {
  auto handle = routine.release();
  if (!handle)
    return;
  handle.promise().host = std::move(host);
  handle.promise().hosted = hosted;
  handle.resume();
}

void Routines::suspend(std::coroutine_handle<Routine::promise_type> handle, Wait wait) {
  waiting_.push_back({handle, std::move(wait)});
}

void Routines::step() {
  Clock& clock = Time::clock();
  // Routines suspended while this step runs wait for a later step.
  stepping_.clear();
  stepping_.swap(waiting_);
  std::vector<Waiting>& stillWaiting = kept_;
  stillWaiting.clear();
  for (std::size_t i = 0; i < stepping_.size(); ++i) {
    Waiting& w = stepping_[i];
    auto& promise = w.handle.promise();
    if (promise.hosted && !(promise.host && *promise.host)) {
      w.handle.destroy();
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
          w.handle.destroy();
          continue;
        }
        break;
    }
    if (due) {
      w.handle.resume();
    } else {
      stillWaiting.push_back(std::move(w));
    }
  }
  stillWaiting.insert(stillWaiting.end(), std::make_move_iterator(waiting_.begin()),
                      std::make_move_iterator(waiting_.end()));
  waiting_.swap(stillWaiting);
  stepping_.clear();
}

WaitAwaiter nextFrame() {
  return waitFrames(1);
}

WaitAwaiter waitFrames(int frames) {
  Routines::Wait w;
  w.kind = Routines::Wait::Kind::Frames;
  w.untilFrame = Time::frameCount() + (frames < 1 ? 1 : frames);
  return {std::move(w)};
}

WaitAwaiter waitRealMs(double milliseconds) {
  return waitRealSeconds(milliseconds / 1000.0);
}

WaitAwaiter waitRealSeconds(double seconds) {
  Routines::Wait w;
  w.kind = Routines::Wait::Kind::RealTime;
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

}  // namespace engine
