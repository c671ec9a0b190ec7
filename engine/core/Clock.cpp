/*
 * Turns the real length of a frame into capped, scaled game time and a count of whole physics
 * steps. beginFrame() fills the accumulator and takePhysicsSteps() draws from it, so a frame must
 * begin before its steps are taken. Time's reads and setters forward to the clock that bind() last
 * set and throw while none is bound.
 */
#include "engine/core/Clock.h"

#include <algorithm>
#include <stdexcept>

namespace engine {

void Clock::beginFrame(double realSeconds) {
  realSeconds = std::max(0.0, realSeconds);
  realTime_ += realSeconds;
  // A frame of 1 s adds 1 s to real time but only a third of a second to unscaled time.
  double unscaled = std::min(realSeconds, kMaxDeltaTime);
  unscaledDeltaTime_ = static_cast<float>(unscaled);
  deltaTime_ = static_cast<float>(unscaled * timeScale_);
  unscaledTime_ += unscaled;
  time_ += deltaTime_;
  accumulator_ += deltaTime_;
  ++frameCount_;
}

int Clock::takePhysicsSteps() {
  if (timeScale_ <= 0.0f || fixedDeltaTime_ <= 0.0f)
    return 0;
  // With 0.05 s gathered and steps of 0.02 s, this gives 2 steps and leaves about 0.01 s for later
  // frames.
  int steps = static_cast<int>(accumulator_ / fixedDeltaTime_);
  accumulator_ -= steps * static_cast<double>(fixedDeltaTime_);
  return steps;
}

namespace {
Clock* boundClock = nullptr;
}

Clock& Time::clock() {
  if (!boundClock)
    throw std::logic_error("no engine is running");
  return *boundClock;
}

void Time::bind(Clock* clock) {
  boundClock = clock;
}

bool Time::running() {
  return boundClock != nullptr;
}

float Time::deltaTime() {
  return clock().inPhysicsStep() ? clock().fixedDeltaTime() : clock().deltaTime();
}
float Time::unscaledDeltaTime() {
  return clock().unscaledDeltaTime();
}
float Time::fixedDeltaTime() {
  return clock().fixedDeltaTime();
}
float Time::timeScale() {
  return clock().timeScale();
}
void Time::setTimeScale(float scale) {
  clock().setTimeScale(scale);
}
double Time::time() {
  return clock().time();
}
double Time::realtimeSinceStartup() {
  return clock().realtimeSinceStartup();
}
std::int64_t Time::frameCount() {
  return clock().frameCount();
}
int Time::targetFrameRate() {
  return clock().targetFrameRate();
}
void Time::setTargetFrameRate(int fps) {
  clock().setTargetFrameRate(fps);
}

}  // namespace engine
