#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/CommandBuffer.h"

namespace engine {

// Reusable command buffers, so passes do not allocate one every frame.
class CommandBufferPool {
 public:
  static CommandBuffer* get(const std::string& name);
  // Clears the buffer and keeps it for the next get().
  static void release(CommandBuffer* buffer);
};

}  // namespace engine
