#pragma once

#include <memory>

#include "engine/render/RenderPass.h"
#include "engine/render/RendererFeature.h"

namespace engine {

class Material;

// Blurs the camera's picture outwards from a centre by the strongest radial blur
// of the enabled post-process volumes (Volume::radialBlurAmount), after the
// transparent objects and before the passes that come after post-processing.
// Nothing calls it: the pipeline runs it where its settings list it.
class RadialBlurFeature : public RendererFeature {
  ENGINE_RENDER_FEATURE(RadialBlurFeature)
 public:
  class BlurPass : public RenderPass {
   public:
    const Material* material = nullptr;
    void execute(RenderContext& context, const RenderingData& data) override;
  };

  RadialBlurFeature();
  ~RadialBlurFeature() override;

  void create() override;
  void addRenderPasses(PassQueue& queue, const RenderingData& data) override;

 private:
  std::unique_ptr<Material> material_;
  BlurPass pass_;
  bool prepared_ = false;
};

}  // namespace engine
