/*
 * One pass, made in create and queued for each camera, copies the camera's colour target into a
 * named temporary texture. The texture lives from onCameraSetup to onCameraCleanup, and execute
 * fills it in between; the three find it by the same id.
 */
#include "game/effects/MorvikGrab.h"

#include "engine/render/CommandBuffer.h"
#include "engine/render/CommandBufferPool.h"
#include "engine/render/PassQueue.h"
#include "engine/render/RenderContext.h"
#include "engine/render/ShaderGlobals.h"

const std::string MorvikGrab::CustomRenderPass::rt_name = "_MorvikGrabTex";

int MorvikGrab::CustomRenderPass::rt_ID() {
  // Looked up on the first call and then kept, so rt_name is needed only once the pass runs.
  static const int id = engine::ShaderGlobals::propertyToId(rt_name);
  return id;
}

void MorvikGrab::CustomRenderPass::onCameraSetup(engine::CommandBuffer& buffer,
                                                 const engine::RenderingData&) {
  // The platform's default HDR colour, no depth.
  buffer.getTemporaryRT(rt_ID(), {kWidth, kHeight, engine::TextureFormat::RGBA16F, 0});
  configureTarget(engine::RenderTargetId::named(rt_ID()));
  configureClear(engine::Color{0, 0, 0, 1});
}

void MorvikGrab::CustomRenderPass::execute(engine::RenderContext& context,
                                           const engine::RenderingData& data) {
  engine::CommandBuffer* buffer = engine::CommandBufferPool::get("MorvikPass");
  // A camera of another size is rescaled here: 1920 x 1080 is enlarged by 4/3 each way.
  buffer->blit(data.colorTarget, engine::RenderTargetId::named(rt_ID()));
  context.executeCommandBuffer(*buffer);
  // Cleared only after the context has taken the commands, so the blit does not go back to the
  // pool with the buffer.
  buffer->clear();
  engine::CommandBufferPool::release(buffer);
}

void MorvikGrab::CustomRenderPass::onCameraCleanup(engine::CommandBuffer& buffer) {
  buffer.releaseTemporaryRT(rt_ID());
}

void MorvikGrab::create() {
  m_ScriptablePass = std::make_unique<CustomRenderPass>();
  m_ScriptablePass->renderPassEvent = engine::RenderPassEvent::AfterRenderingTransparents;
}

void MorvikGrab::addRenderPasses(engine::PassQueue& queue, const engine::RenderingData&) {
  // The queue gets a plain pointer while the feature keeps ownership, so create must run first.
  queue.enqueuePass(m_ScriptablePass.get());
}
