#pragma once

#include <memory>
#include <vector>

#include "engine/render/RenderTexture.h"

namespace engine {

class GraphicsDevice;

// Temporary render targets: a released target is handed out again to the next
// request of the same size and format instead of making a new one.
class RenderTargetPool {
 public:
  explicit RenderTargetPool(GraphicsDevice& device) : device_(device) {}
  ~RenderTargetPool();
  RenderTargetPool(const RenderTargetPool&) = delete;
  RenderTargetPool& operator=(const RenderTargetPool&) = delete;

  RenderTexture* get(RenderTextureDesc desc);
  // Releasing a target the pool does not own, or twice, does nothing.
  void release(const RenderTexture* texture);
  // Frees targets that stayed unused for `frames` frames.
  void trim(int frames);
  void endFrame() { ++frame_; }
  std::size_t createdCount() const { return entries_.size(); }
  std::size_t inUseCount() const;

  // The pool of the running renderer (for features and components).
  static RenderTargetPool& current();
  static bool isBound();
  static void bind(RenderTargetPool* pool);

 private:
  struct Entry {
    std::unique_ptr<RenderTexture> texture;
    bool inUse = false;
    long long lastUsed = 0;
  };
  GraphicsDevice& device_;
  std::vector<Entry> entries_;
  long long frame_ = 0;
};

}  // namespace engine
