#pragma once

namespace engine {

class ComponentRegistry;
class RendererFeatureRegistry;
struct LiveCounts;

// A backend of the engine (rendering, physics, audio, network, ...). The main
// loop calls these at their places in the frame.
class Module {
 public:
  virtual ~Module() = default;
  virtual const char* name() const = 0;
  virtual void registerComponents(ComponentRegistry& /*registry*/) {}
  virtual void registerRendererFeatures(RendererFeatureRegistry& /*features*/) {}
  virtual void beginFrame() {}                 // input, pointer events, network polling
  virtual void physicsStep(float /*step*/) {}  // after the per-step callbacks
  virtual void render() {}
  virtual void endFrame() {}
  virtual bool wantsQuit() const { return false; }
  // Adds what this backend holds alive (sound channels, render targets).
  virtual void countLive(LiveCounts& /*counts*/) const {}
};

}  // namespace engine
