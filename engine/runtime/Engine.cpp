/*
 * Runs the engine's life from construction to teardown and fixes the order of work within a frame.
 * The systems are reached through static bindings, which bindAll points at this engine's members
 * and the destructor clears. The loops runFrames, runUntil and runLoop all go through frame and
 * differ in where the frame's length comes from and when they stop.
 */
#include "engine/runtime/Engine.h"

#include <chrono>
#include <stdexcept>
#include <thread>

#include "engine/assets/Resources.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/tasks/MainThread.h"

namespace engine {

namespace {
Engine* runningEngine = nullptr;
}

Engine::Engine(EngineOptions options)
    : options_(options),
      tweens_(std::make_unique<Tweens>()),
      routines_(std::make_unique<Routines>()),
      world_(std::make_unique<World>()) {
  // Thrown before bindAll, so the engine already running keeps its bindings. The destructor does
  // not run for a constructor that throws, so runningEngine stays as it was too.
  if (runningEngine)
    throw std::logic_error("only one engine may run at a time");
  runningEngine = this;
  bindAll();
  MainThread::beginFrame(clock_.frameCount());
  world_->setSceneLoader([](const std::string& path) -> World::SceneBuilder {
    Json description = Resources::loadSceneDescription(path);
    // The builder holds its own copies of the description and path, so it can run after the loader
    // has returned.
    return [description, path](World&) { Resources::buildScene(description, path); };
  });
}

Engine::~Engine() {
  // Bound again so that hooks running during the teardown find this engine's systems.
  bindAll();
  tweens_->killAll();
  // Objects go first: their destroy hooks still reach the backends.
  world_.reset();
  routines_.reset();
  tweens_.reset();
  // Modules go from the last added to the first, after the world, routines and tweens.
  while (!modules_.empty())
    modules_.pop_back();
  MainThread::finish();
  Time::bind(nullptr);
  World::bind(nullptr);
  Routines::bind(nullptr);
  Tweens::bind(nullptr);
  ComponentRegistry::bind(nullptr);
  RendererFeatureRegistry::bind(nullptr);
  runningEngine = nullptr;
}

void Engine::bindAll() {
  Time::bind(&clock_);
  World::bind(world_.get());
  Routines::bind(routines_.get());
  Tweens::bind(tweens_.get());
  ComponentRegistry::bind(&registry_);
  RendererFeatureRegistry::bind(&rendererFeatures_);
}

Engine& Engine::current() {
  if (!runningEngine)
    throw std::logic_error("no engine is running");
  return *runningEngine;
}

bool Engine::exists() {
  return runningEngine != nullptr;
}

void Engine::frame(double realSeconds) {
  clock_.beginFrame(realSeconds);
  MainThread::beginFrame(clock_.frameCount());
  Input::beginFrame();
  for (auto& m : modules_)
    m->beginFrame();
  world_->runStarts();
  int steps = clock_.takePhysicsSteps();
  for (int i = 0; i < steps; ++i) {
    clock_.setInPhysicsStep(true);
    world_->runFixedUpdates();
    for (auto& m : modules_)
      m->physicsStep(clock_.fixedDeltaTime());
    clock_.setInPhysicsStep(false);
  }
  // Run a second time for starts that have come up since the first, during the physics steps.
  world_->runStarts();
  world_->runUpdates();
  MainThread::drain();
  routines_->step();
  tweens_->step(clock_.deltaTime(), clock_.unscaledDeltaTime());
  world_->runLateUpdates();
  for (auto& m : modules_)
    m->render();
  // A loop of its own, so every module has rendered before any endFrame runs; a replay's pictures
  // depend on that.
  for (auto& m : modules_)
    m->endFrame();
  // Destroys and scene changes wait until the modules are done with this frame's objects.
  world_->flushDestroys();
  world_->flushSceneLoad();
}

void Engine::runFrames(int count) {
  for (int i = 0; i < count; ++i)
    frame(1.0 / std::max(1, clock_.targetFrameRate()));
}

// Checks before each frame and once after the last: with maxFrames 3, at most three frames and
// four checks. With 0 it checks once and runs none.
bool Engine::runUntil(const std::function<bool()>& condition, int maxFrames) {
  for (int i = 0; i < maxFrames; ++i) {
    if (condition())
      return true;
    runFrames(1);
  }
  return condition();
}

bool Engine::quitRequested() const {
  if (quit_)
    return true;
  for (const auto& m : modules_) {
    if (m->wantsQuit())
      return true;
  }
  return false;
}

LiveCounts Engine::liveCounts() const {
  LiveCounts counts;
  counts.objects = world_->liveObjectCount();
  counts.components = world_->liveComponentCount();
  counts.tweens = tweens_->activeCount();
  counts.routines = routines_->waitingCount();
  for (const auto& m : modules_)
    m->countLive(counts);
  return counts;
}

// A negative maxFrames means no limit. A request to quit is looked at between frames, so a frame
// that has begun is finished.
void Engine::runLoop(long long maxFrames) {
  using Steady = std::chrono::steady_clock;
  auto last = Steady::now();
  for (long long n = 0; maxFrames < 0 || n < maxFrames; ++n) {
    if (quitRequested())
      break;
    double frameLength = 1.0 / std::max(1, clock_.targetFrameRate());
    if (options_.stepsClock()) {
      frame(frameLength);
      continue;
    }
    auto now = Steady::now();
    // The first frame starts at once, as one frame's length of time: waiting
    // for it would only hold back the first picture.
    double elapsed = n == 0 ? frameLength : std::chrono::duration<double>(now - last).count();
    if (elapsed < frameLength) {
      std::this_thread::sleep_for(std::chrono::duration<double>(frameLength - elapsed));
      // Measured again because a sleep can last longer than asked. At 60 frames per second, 10 ms
      // elapsed means sleeping about 6.7 ms; a 40 ms frame is passed on as 40 ms without a sleep.
      now = Steady::now();
      elapsed = std::chrono::duration<double>(now - last).count();
    }
    last = now;
    frame(elapsed);
  }
  world_->runApplicationQuit();
}

}  // namespace engine
