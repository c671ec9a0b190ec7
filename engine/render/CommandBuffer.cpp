/*
 * Appends each call as a command and draws nothing itself; order is kept, so a temporary target
 * has to be requested before the commands that use it. Materials and textures are held as plain
 * pointers, while names and descriptions are copied.
 */
#include "engine/render/CommandBuffer.h"

namespace engine {

void CommandBuffer::getTemporaryRT(int nameId, RenderTextureDesc desc) {
  // The temporary's id travels in the destination; the source stays unset.
  Command c{Op::GetTemporary, {}, RenderTargetId::named(nameId), desc, nullptr, 0, {}, {}};
  commands_.push_back(c);
}

void CommandBuffer::releaseTemporaryRT(int nameId) {
  Command c{Op::ReleaseTemporary, {}, RenderTargetId::named(nameId), {}, nullptr, 0, {}, {}};
  commands_.push_back(c);
}

void CommandBuffer::blit(RenderTargetId source, RenderTargetId destination,
                         const Material* material, int pass) {
  commands_.push_back({Op::Blit, source, destination, {}, material, pass, {}, {}});
}

void CommandBuffer::setGlobalTexture(const std::string& name, RenderTargetId texture) {
  commands_.push_back({Op::SetGlobalTexture, texture, {}, {}, nullptr, 0, name, {}});
}

void CommandBuffer::clearRenderTarget(RenderTargetId target, Color color) {
  commands_.push_back({Op::Clear, {}, target, {}, nullptr, 0, {}, color});
}

}  // namespace engine
