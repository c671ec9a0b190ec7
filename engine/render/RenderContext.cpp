#include "engine/render/RenderContext.h"

#include "engine/render/GraphicsDevice.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTargetPool.h"
#include "engine/render/ShaderGlobals.h"

namespace engine {

RenderContext::~RenderContext() {
  for (auto& [id, texture] : temporaries_) {
    pool_.release(texture);
    ShaderGlobals::setTexture(ShaderGlobals::nameOf(id), nullptr);
  }
}

RenderTexture* RenderContext::temporary(int nameId) const {
  auto it = temporaries_.find(nameId);
  return it == temporaries_.end() ? nullptr : it->second;
}

RenderTexture* RenderContext::resolve(const RenderTargetId& id) const {
  if (id.nameId >= 0)
    return temporary(id.nameId);
  // Targets are handed out as const to features; the device draws into them.
  return const_cast<RenderTexture*>(id.texture);
}

void RenderContext::executeCommandBuffer(const CommandBuffer& buffer) {
  const std::string prefix = buffer.name() + ": ";
  for (const auto& c : buffer.commands()) {
    switch (c.op) {
      case CommandBuffer::Op::GetTemporary:
        if (!temporary(c.destination.nameId)) {
          temporaries_[c.destination.nameId] = pool_.get(c.desc);
          ShaderGlobals::setTexture(ShaderGlobals::nameOf(c.destination.nameId),
                                    temporaries_[c.destination.nameId]);
        }
        journal_.push_back(prefix + "get " + ShaderGlobals::nameOf(c.destination.nameId));
        break;
      case CommandBuffer::Op::ReleaseTemporary:
        if (RenderTexture* t = temporary(c.destination.nameId)) {
          pool_.release(t);
          temporaries_.erase(c.destination.nameId);
          ShaderGlobals::setTexture(ShaderGlobals::nameOf(c.destination.nameId), nullptr);
        }
        journal_.push_back(prefix + "release " + ShaderGlobals::nameOf(c.destination.nameId));
        break;
      case CommandBuffer::Op::Blit: {
        RenderTexture* source = resolve(c.source);
        RenderTexture* destination = resolve(c.destination);
        // A missing source or target (never requested, already released) is skipped.
        if (source && destination)
          device_.blit(source, destination, c.material, c.pass);
        journal_.push_back(prefix + "blit " + (c.material ? c.material->shader() : "copy") + ":" +
                           std::to_string(c.pass));
        break;
      }
      case CommandBuffer::Op::SetGlobalTexture:
        ShaderGlobals::setTexture(c.name, resolve(c.source));
        journal_.push_back(prefix + "global " + c.name);
        break;
      case CommandBuffer::Op::Clear:
        if (RenderTexture* t = resolve(c.destination))
          device_.clearTarget(*t, c.color);
        journal_.push_back(prefix + "clear");
        break;
    }
  }
}

}  // namespace engine
