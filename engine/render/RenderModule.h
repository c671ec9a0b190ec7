#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Module.h"
#include "engine/render/DrawBatcher.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/PassQueue.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/RenderTargetPool.h"

namespace engine {

class Camera;
class GlLibraryPreload;
class WindowModule;

struct RenderOptions {
  bool headless = true;    // the null device: no window, no GL
  bool offscreen = false;  // real GL without showing a window
  int width = 540;
  int height = 960;
};

// The rendering backend: the device on the window (or offscreen surface) that it
// opens in the window module, the cameras with the render pipeline's passes, the
// overlays and screen captures. Headless, the same steps run on the null device.
class RenderModule : public Module {
 public:
  // `windows` holds the window once the first drawn frame opens it, and must
  // outlive this module; headless it may be null. Throws std::invalid_argument
  // when a drawn renderer has none.
  explicit RenderModule(const RenderOptions& options, WindowModule* windows = nullptr);
  ~RenderModule() override;

  const char* name() const override { return "render"; }
  void registerComponents(ComponentRegistry& registry) override;
  void registerRendererFeatures(RendererFeatureRegistry& features) override;
  void render() override;
  void endFrame() override;
  void countLive(LiveCounts& counts) const override;

  // Starts loading the GL driver on a worker thread, for the window that the first
  // drawn frame makes: loading it is most of what the window costs, and the caller
  // has other work (its first scene) to do meanwhile. Of no use headless, or once
  // the window is there. Libraries this thread loads meanwhile (a module starting
  // its backend) wait for the worker: make the other modules first.
  void startLoadingDriver();

  // The running renderer, or null.
  static RenderModule* current();
  GraphicsDevice& device() { return *device_; }
  RenderTargetPool& targets() { return *pool_; }
  RenderPipeline& pipeline() { return *pipeline_; }
  bool drawsPixels() const { return device_->drawsPixels(); }
  // Writes the last rendered frame as PNG inside the data folder (the name is
  // checked by ScreenCapture::prepare); false with a log line when the name is
  // refused or nothing could be written.
  bool saveScreenshot(const std::string& fileName);
  // The passes of the latest camera (tests read which were scheduled).
  const std::vector<std::string>& lastPassJournal() const { return journal_; }

 private:
  // A camera's own render target that this module made on the device.
  struct CameraTarget {
    std::weak_ptr<RenderTexture> texture;
    RenderTextureDesc desc;
    std::uint32_t handle = 0;
  };
  void renderCamera(Camera& camera);
  RenderTexture& cameraTarget(Camera& camera);
  void releaseCameraTargets(bool all);
  void runPasses(PassQueue& queue, int after, int upTo, class RenderContext& context,
                 const struct RenderingData& data);
  void drawDynamic(const struct CameraFrame& frame);
  void drawOverlays();
  // Once a scene has loaded: the programs of what it draws, compiled now, and
  // true for this frame, in which its cameras draw even on a covered screen, so
  // that the driver builds the code of their states under the cover (a loading
  // screen) rather than in the first frame that shows them.
  bool prepareNewScene();
  // Whether an overlay hides the whole screen under opaque pixels this frame.
  bool screenCovered() const;
  // A screen camera under a covered screen: nothing drawn.
  void leaveCameraOut(Camera& camera);
  // The window, its context and the GL device on it; the null device (logged)
  // when any of them cannot be made.
  std::unique_ptr<GraphicsDevice> makeRealDevice(const RenderOptions& options);

  std::unique_ptr<GlLibraryPreload> preload_;
  WindowModule* windows_ = nullptr;
  std::unique_ptr<GraphicsDevice> device_;
  std::unique_ptr<RenderTargetPool> pool_;
  std::unique_ptr<RenderPipeline> pipeline_;
  std::vector<std::string> journal_;
  std::vector<CameraTarget> cameraTargets_;
  // Refilled every frame; kept so that a steady frame allocates nothing for them.
  std::vector<Camera*> cameras_;
  PassQueue queue_;
  std::unique_ptr<RenderContext> context_;
  DrawBatcher::Batches batches_;
  int preparedScene_ = -1;
  bool drewFrame_ = false;
  bool offscreen_ = false;
};

}  // namespace engine
