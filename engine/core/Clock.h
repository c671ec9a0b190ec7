#pragma once

#include <cstdint>

namespace engine {

// The one source of time. The main loop (or a test) advances it by the real
// time that passed; everything else reads it.
class Clock {
 public:
  // Starts a new frame that took `realSeconds` of real time.
  void beginFrame(double realSeconds);
  // Runs the physics steps due this frame; the accumulator keeps the remainder.
  int takePhysicsSteps();

  float deltaTime() const { return deltaTime_; }
  float unscaledDeltaTime() const { return unscaledDeltaTime_; }
  float fixedDeltaTime() const { return fixedDeltaTime_; }
  float timeScale() const { return timeScale_; }
  double time() const { return time_; }
  double unscaledTime() const { return unscaledTime_; }
  double realtimeSinceStartup() const { return realTime_; }
  std::int64_t frameCount() const { return frameCount_; }
  int targetFrameRate() const { return targetFrameRate_; }
  bool inPhysicsStep() const { return inPhysicsStep_; }

  void setTimeScale(float scale) { timeScale_ = scale < 0.0f ? 0.0f : scale; }
  void setFixedDeltaTime(float seconds) { fixedDeltaTime_ = seconds; }
  void setTargetFrameRate(int fps) { targetFrameRate_ = fps; }
  void setInPhysicsStep(bool on) { inPhysicsStep_ = on; }
  // Moves real time on without a frame (tests, and time spent loading).
  void advanceRealTime(double seconds) { realTime_ += seconds; }

  // Longest frame the game sees, so a stall does not fling the sword across the map.
  static constexpr double kMaxDeltaTime = 1.0 / 3.0;

 private:
  float deltaTime_ = 0.0f;
  float unscaledDeltaTime_ = 0.0f;
  float fixedDeltaTime_ = 0.02f;
  float timeScale_ = 1.0f;
  double accumulator_ = 0.0;
  double time_ = 0.0;
  double unscaledTime_ = 0.0;
  double realTime_ = 0.0;
  std::int64_t frameCount_ = 0;
  int targetFrameRate_ = 60;
  bool inPhysicsStep_ = false;
};

// Reads of the running engine's clock, as game code uses them.
class Time {
 public:
  static float deltaTime();  // the physics step's length inside a physics step
  static float unscaledDeltaTime();
  static float fixedDeltaTime();
  static float timeScale();
  static void setTimeScale(float scale);
  static double time();
  static double realtimeSinceStartup();
  static std::int64_t frameCount();
  static int targetFrameRate();
  static void setTargetFrameRate(int fps);

  static Clock& clock();
  static void bind(Clock* clock);
  // True while an engine's clock is bound.
  static bool running();
};

}  // namespace engine
