#pragma once

#include <limits>

#include "engine/math/Color.h"
#include "engine/math/Vec4.h"
#include "engine/render/CommandBuffer.h"
#include "engine/render/RenderingData.h"

namespace engine {

class CommandBuffer;
class RenderContext;

// Where in a camera's drawing a pass runs.
enum class RenderPassEvent {
  BeforeRenderingOpaques = 250,
  AfterRenderingOpaques = 300,
  AfterRenderingSkybox = 400,
  BeforeRenderingTransparents = 450,
  AfterRenderingTransparents = 500,
  BeforeRenderingPostProcessing = 550,
  AfterRenderingPostProcessing = 600,
  AfterRendering = 1000,
  // Not a place to run at but the bound above every event a pass may name (the
  // pipeline settings may give any number): the camera's last passes run up to it.
  LastEvent = std::numeric_limits<int>::max(),
};

// One step of drawing that a renderer feature adds to a camera's frame.
class RenderPass {
 public:
  virtual ~RenderPass() = default;
  RenderPassEvent renderPassEvent = RenderPassEvent::AfterRenderingOpaques;

  // Before the camera draws: request targets on the buffer.
  virtual void onCameraSetup(CommandBuffer& /*buffer*/, const RenderingData& /*data*/) {}
  virtual void execute(RenderContext& context, const RenderingData& data) = 0;
  // After the camera: give back what onCameraSetup asked for.
  virtual void onCameraCleanup(CommandBuffer& /*buffer*/) {}
  // The view rays whose sky this pass paints itself this frame, where a world
  // direction d has dot(xyz, d) + w > 0: the renderer's sky leaves them out.
  // Zero: none. Asked once the camera's passes are queued.
  virtual Vec4 paintedSky() const { return {}; }

  // What onCameraSetup may ask: the pass draws into `target`, which the
  // renderer clears to `color` right before the pass runs.
  void configureTarget(RenderTargetId target) { target_ = target; }
  void configureClear(Color color) {
    clears_ = true;
    clearColor_ = color;
  }
  const RenderTargetId& configuredTarget() const { return target_; }
  bool clearsTarget() const { return clears_; }
  Color clearColor() const { return clearColor_; }

 private:
  RenderTargetId target_;
  bool clears_ = false;
  Color clearColor_;
};

}  // namespace engine
