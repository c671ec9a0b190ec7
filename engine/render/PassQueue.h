#pragma once

#include <vector>

#include "engine/render/RenderPass.h"

namespace engine {

// The passes of one camera's frame, run in the order of their events (passes of
// one event in the order they were enqueued).
class PassQueue {
 public:
  void enqueuePass(RenderPass* pass);
  const std::vector<RenderPass*>& passes() const { return passes_; }
  void clear() { passes_.clear(); }

 private:
  std::vector<RenderPass*> passes_;
};

}  // namespace engine
