#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/render/CommandBuffer.h"

namespace engine {

class GraphicsDevice;
class RenderTargetPool;

// Runs command buffers against the device for one camera. Temporary targets
// requested by property id live until released or until the camera ends; while
// they live, shaders see them as the global texture of that name.
class RenderContext {
 public:
  RenderContext(GraphicsDevice& device, RenderTargetPool& pool) : device_(device), pool_(pool) {}
  ~RenderContext();
  RenderContext(const RenderContext&) = delete;
  RenderContext& operator=(const RenderContext&) = delete;

  void executeCommandBuffer(const CommandBuffer& buffer);
  // The temporary target under a property id, or null.
  RenderTexture* temporary(int nameId) const;
  // One line per executed command, "buffer: op ..." (tests read it).
  const std::vector<std::string>& journal() const { return journal_; }

 private:
  RenderTexture* resolve(const RenderTargetId& id) const;
  GraphicsDevice& device_;
  RenderTargetPool& pool_;
  std::map<int, RenderTexture*> temporaries_;
  std::vector<std::string> journal_;
};

}  // namespace engine
