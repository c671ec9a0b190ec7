#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/render/CommandBuffer.h"

namespace engine {

class GraphicsDevice;
class RenderTargetPool;

// Runs command buffers against the device for one camera. Temporary targets
// requested by property id live until released or until the camera ends; while
// they live, shaders see them as the global texture of that name. One context
// serves camera after camera, keeping its lists' room, so a steady frame
// allocates nothing here.
class RenderContext {
 public:
  RenderContext(GraphicsDevice& device, RenderTargetPool& pool) : device_(device), pool_(pool) {}
  ~RenderContext() { endCamera(); }
  RenderContext(const RenderContext&) = delete;
  RenderContext& operator=(const RenderContext&) = delete;

  void executeCommandBuffer(const CommandBuffer& buffer);
  // Releases the camera's temporaries and starts an empty journal for the next one.
  void endCamera();
  // The temporary target under a property id, or null.
  RenderTexture* temporary(int nameId) const;
  // One line per command executed for this camera, "buffer: op ..." (tests read it).
  const std::vector<std::string>& journal();

 private:
  RenderTexture* resolve(const RenderTargetId& id) const;
  // The next line of the journal, emptied; the line's room from an earlier
  // camera is reused.
  std::string& note(const CommandBuffer& buffer);
  GraphicsDevice& device_;
  RenderTargetPool& pool_;
  std::vector<std::pair<int, RenderTexture*>> temporaries_;  // by property id, a handful
  std::vector<std::string> journal_;  // its first journalSize_ lines are this camera's
  std::size_t journalSize_ = 0;
};

}  // namespace engine
