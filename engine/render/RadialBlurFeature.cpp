/*
 * Turns the volumes' blur into a full-screen pass. create must come first, as it makes the
 * material; addRenderPasses then asks the volumes, writes the answer into that material and
 * enqueues the pass, whose execute draws with it later in the same camera's frame.
 */
#include "engine/render/RadialBlurFeature.h"

#include "engine/render/CommandBuffer.h"
#include "engine/render/LiveList.h"
#include "engine/render/Material.h"
#include "engine/render/PassQueue.h"
#include "engine/render/RenderContext.h"
#include "engine/render/RenderModule.h"
#include "engine/render/ShaderGlobals.h"
#include "engine/render/Volume.h"

namespace engine {

// Defined here, where Material is a complete type: the header only declares it, and unique_ptr
// needs the full type to delete it.
RadialBlurFeature::RadialBlurFeature() = default;
RadialBlurFeature::~RadialBlurFeature() = default;

void RadialBlurFeature::create() {
  material_ = std::make_unique<Material>("RadialBlur");
  pass_.material = material_.get();
  pass_.renderPassEvent = RenderPassEvent::BeforeRenderingPostProcessing;
}

void RadialBlurFeature::addRenderPasses(PassQueue& queue, const RenderingData&) {
  // A blur can start in any frame once a volume is there (the dash): its program
  // is compiled now, not in the frame of the first blur, which would stall.
  if (!prepared_ && !LiveList<Volume>::items().empty()) {
    if (RenderModule* renderer = RenderModule::current())
      renderer->device().prepare(*material_, 0);
    prepared_ = true;
  }
  Vec2 center{0.5f, 0.5f};
  int samples = 8;
  float amount = Volume::radialBlurAmount(&center, &samples);
  if (amount <= 0.0f)
    return;
  material_->setFloat("_Strength", amount);
  material_->setVector("_Center", {center.x, center.y, 0, 0});
  material_->setInt("_Samples", samples);
  queue.enqueuePass(&pass_);
}

void RadialBlurFeature::BlurPass::execute(RenderContext& context, const RenderingData& data) {
  int tempId = ShaderGlobals::propertyToId("_RadialBlurTemp");
  CommandBuffer buffer("RadialBlur");
  buffer.getTemporaryRT(tempId, data.colorTarget->desc());
  // A target cannot be read and drawn into at once, so the blurred picture goes to the temporary
  // and is copied back.
  buffer.blit(data.colorTarget, RenderTargetId::named(tempId), material, 0);
  buffer.blit(RenderTargetId::named(tempId), data.colorTarget);
  buffer.releaseTemporaryRT(tempId);
  context.executeCommandBuffer(buffer);
}

}  // namespace engine
