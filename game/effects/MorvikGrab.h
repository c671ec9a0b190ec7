#pragma once

#include <memory>
#include <string>

#include "engine/render/RenderPass.h"
#include "engine/render/RendererFeature.h"

// Copies every camera's picture, after the transparent objects, into a
// temporary texture of fixed size that shaders sample as "_MorvikGrabTex".
// Nothing calls it: the pipeline runs it where its settings list it.
class MorvikGrab : public engine::RendererFeature {
  ENGINE_RENDER_FEATURE(MorvikGrab)
 public:
  class CustomRenderPass : public engine::RenderPass {
   public:
    // The grab texture's size: fixed, whatever the camera's.
    static constexpr int kWidth = 2560;
    static constexpr int kHeight = 1440;

    void onCameraSetup(engine::CommandBuffer& buffer, const engine::RenderingData& data) override;
    void execute(engine::RenderContext& context, const engine::RenderingData& data) override;
    void onCameraCleanup(engine::CommandBuffer& buffer) override;

   private:
    static const std::string rt_name;
    static int rt_ID();
  };

  void create() override;
  void addRenderPasses(engine::PassQueue& queue, const engine::RenderingData& data) override;

 private:
  std::unique_ptr<CustomRenderPass> m_ScriptablePass;
};
