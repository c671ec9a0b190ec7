#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Clock.h"
#include "engine/core/LiveCounts.h"
#include "engine/core/Log.h"
#include "engine/core/Module.h"
#include "engine/core/World.h"
#include "engine/render/RendererFeatureRegistry.h"
#include "engine/runtime/EngineOptions.h"
#include "engine/tasks/Routines.h"
#include "engine/tween/Tweens.h"

namespace engine {

// The running engine: one at a time. It owns the clock, the world, the routines,
// the tweens, the component and renderer-feature registries and the backends, and
// runs the frames.
class Engine {
 public:
  explicit Engine(EngineOptions options = {});
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  static Engine& current();
  static bool exists();

  const EngineOptions& options() const { return options_; }
  Clock& clock() { return clock_; }
  World& world() { return *world_; }
  Routines& routines() { return *routines_; }
  Tweens& tweens() { return *tweens_; }
  ComponentRegistry& registry() { return registry_; }
  RendererFeatureRegistry& rendererFeatures() { return rendererFeatures_; }

  template <class M>
  M& addModule(std::unique_ptr<M> module) {
    M& m = *module;
    m.registerComponents(registry_);
    m.registerRendererFeatures(rendererFeatures_);
    modules_.push_back(std::move(module));
    return m;
  }
  template <class M>
  M* module() const {
    for (const auto& m : modules_) {
      if (auto* found = dynamic_cast<M*>(m.get()))
        return found;
    }
    return nullptr;
  }

  // One whole frame that took `realSeconds` of real time.
  void frame(double realSeconds);
  // Headless runs: frames of one target frame each.
  void runFrames(int count);
  // True when the condition held within `maxFrames` frames.
  bool runUntil(const std::function<bool()>& condition, int maxFrames);

  // The main loop: real time and a frame limiter, or (headless or offscreen) one
  // target frame per loop. Ends when asked, when a backend wants to quit, or after maxFrames.
  void runLoop(long long maxFrames = -1);
  void requestQuit() { quit_ = true; }
  bool quitRequested() const;

  void loadScene(const std::string& path) { world_->loadScene(path); }

  // What the world, the schedulers and every backend hold alive now.
  LiveCounts liveCounts() const;

 private:
  void bindAll();

  EngineOptions options_;
  Clock clock_;
  ComponentRegistry registry_;
  RendererFeatureRegistry rendererFeatures_;
  std::vector<std::unique_ptr<Module>> modules_;
  std::unique_ptr<Tweens> tweens_;
  std::unique_ptr<Routines> routines_;
  std::unique_ptr<World> world_;
  bool quit_ = false;
};

}  // namespace engine
