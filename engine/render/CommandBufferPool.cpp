/*
 * Lends out command buffers from one shared list without locking. A buffer stays borrowed until it
 * is released, and its pointer survives growth of the list because each slot owns it on the heap.
 */
#include "engine/render/CommandBufferPool.h"

namespace engine {

namespace {

struct Slot {
  std::unique_ptr<CommandBuffer> buffer;
  bool inUse = false;
};

std::vector<Slot>& slots() {
  static std::vector<Slot> list;
  return list;
}

}  // namespace

CommandBuffer* CommandBufferPool::get(const std::string& name) {
  for (auto& s : slots()) {
    if (!s.inUse) {
      s.inUse = true;
      s.buffer->clear();
      s.buffer->setName(name);
      return s.buffer.get();
    }
  }
  slots().push_back({std::make_unique<CommandBuffer>(name), true});
  return slots().back().buffer.get();
}

void CommandBufferPool::release(CommandBuffer* buffer) {
  for (auto& s : slots()) {
    // A pointer the pool does not own matches nothing.
    if (s.buffer.get() == buffer) {
      s.buffer->clear();
      s.inUse = false;
    }
  }
}

}  // namespace engine
