/*
 * Carries out recorded commands one by one against the device. GetTemporary takes a target from
 * the pool and publishes it as a global texture, later commands find it by id through resolve, and
 * a release or endCamera hands it back and clears the global. Each command also writes a journal
 * line through note, even if it had nothing to act on.
 */
#include "engine/render/RenderContext.h"

#include <algorithm>

#include "engine/render/GraphicsDevice.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTargetPool.h"
#include "engine/render/ShaderGlobals.h"

namespace engine {

void RenderContext::endCamera() {
  // By property id, as they have always been handed back to the pool.
  std::sort(temporaries_.begin(), temporaries_.end());
  for (auto& [id, texture] : temporaries_) {
    pool_.release(texture);
    // Cleared, so that no shader reads a target the pool may hand to someone else.
    ShaderGlobals::setTexture(ShaderGlobals::nameOf(id), nullptr);
  }
  temporaries_.clear();
  journalSize_ = 0;
}

RenderTexture* RenderContext::temporary(int nameId) const {
  for (const auto& [id, texture] : temporaries_) {
    if (id == nameId)
      return texture;
  }
  return nullptr;
}

const std::vector<std::string>& RenderContext::journal() {
  // Cuts off lines left over from an earlier camera that ran more commands.
  journal_.resize(journalSize_);
  return journal_;
}

// The reference holds until the next call, as growing the journal can move its lines.
std::string& RenderContext::note(const CommandBuffer& buffer) {
  if (journalSize_ == journal_.size())
    journal_.emplace_back();
  std::string& line = journal_[journalSize_++];
  line.assign(buffer.name());
  line += ": ";
  return line;
}

RenderTexture* RenderContext::resolve(const RenderTargetId& id) const {
  if (id.nameId >= 0)
    return temporary(id.nameId);
  // Targets are handed out as const to features; the device draws into them.
  return const_cast<RenderTexture*>(id.texture);
}

void RenderContext::executeCommandBuffer(const CommandBuffer& buffer) {
  for (const auto& c : buffer.commands()) {
    switch (c.op) {
      case CommandBuffer::Op::GetTemporary:
        // A second request for an id keeps the target it has, even if the new description differs.
        if (!temporary(c.destination.nameId)) {
          RenderTexture* texture = pool_.get(c.desc);
          temporaries_.emplace_back(c.destination.nameId, texture);
          ShaderGlobals::setTexture(ShaderGlobals::nameOf(c.destination.nameId), texture);
        }
        note(buffer).append("get ").append(ShaderGlobals::nameOf(c.destination.nameId));
        break;
      case CommandBuffer::Op::ReleaseTemporary:
        if (RenderTexture* t = temporary(c.destination.nameId)) {
          pool_.release(t);
          std::erase_if(temporaries_,
                        [&c](const auto& entry) { return entry.first == c.destination.nameId; });
          ShaderGlobals::setTexture(ShaderGlobals::nameOf(c.destination.nameId), nullptr);
        }
        note(buffer).append("release ").append(ShaderGlobals::nameOf(c.destination.nameId));
        break;
      case CommandBuffer::Op::Blit: {
        // A null destination is skipped below, so a buffer cannot reach the screen that way;
        // RenderModule does that by calling the device itself.
        RenderTexture* source = resolve(c.source);
        RenderTexture* destination = resolve(c.destination);
        // A missing source or target (never requested, already released) is skipped.
        if (source && destination)
          device_.blit(source, destination, c.material, c.pass);
        // For a buffer and a shader both named RadialBlur, pass 0 gives "RadialBlur: blit
        // RadialBlur:0".
        std::string& line = note(buffer).append("blit ");
        line.append(c.material ? c.material->shader().c_str() : "copy").append(":");
        line.append(std::to_string(c.pass));
        break;
      }
      case CommandBuffer::Op::SetGlobalTexture:
        ShaderGlobals::setTexture(c.name, resolve(c.source));
        note(buffer).append("global ").append(c.name);
        break;
      case CommandBuffer::Op::Clear:
        if (RenderTexture* t = resolve(c.destination))
          device_.clearTarget(*t, c.color);
        note(buffer).append("clear");
        break;
    }
  }
}

}  // namespace engine
