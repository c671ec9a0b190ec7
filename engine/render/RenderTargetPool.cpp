/*
 * Hands out render targets, reusing a free one whose description matches exactly and creating one
 * on the device otherwise. Released targets stay allocated until trim() or the destructor destroys
 * them.
 */
#include "engine/render/RenderTargetPool.h"

#include <algorithm>
#include <stdexcept>

#include "engine/render/GraphicsDevice.h"

namespace engine {

namespace {

RenderTargetPool* boundPool = nullptr;

}  // namespace

// Destroys targets still in use too, so the device must outlive the pool.
RenderTargetPool::~RenderTargetPool() {
  for (auto& e : entries_)
    device_.destroyTarget(*e.texture);
  if (boundPool == this)
    boundPool = nullptr;
}

RenderTexture* RenderTargetPool::get(RenderTextureDesc desc) {
  // Clamped before the comparison, so a 0x0 request is served by a free 1x1 target.
  desc.width = std::max(1, desc.width);
  desc.height = std::max(1, desc.height);
  for (auto& e : entries_) {
    if (!e.inUse && e.texture->desc() == desc) {
      e.inUse = true;
      e.lastUsed = frame_;
      return e.texture.get();
    }
  }
  Entry e;
  e.texture = std::make_unique<RenderTexture>(desc);
  device_.createTarget(*e.texture);
  e.inUse = true;
  e.lastUsed = frame_;
  // The texture lives on the heap, so pointers handed out earlier survive the vector's growth.
  entries_.push_back(std::move(e));
  return entries_.back().texture.get();
}

void RenderTargetPool::release(const RenderTexture* texture) {
  for (auto& e : entries_) {
    if (e.texture.get() == texture) {
      e.inUse = false;
      e.lastUsed = frame_;
    }
  }
}

void RenderTargetPool::trim(int frames) {
  std::erase_if(entries_, [&](Entry& e) {
    // With frame_ at 10, a target last used at 7 is freed by trim(3) but kept by trim(4).
    if (e.inUse || frame_ - e.lastUsed < frames)
      return false;
    device_.destroyTarget(*e.texture);
    return true;
  });
}

std::size_t RenderTargetPool::inUseCount() const {
  return static_cast<std::size_t>(
      std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return e.inUse; }));
}

RenderTargetPool& RenderTargetPool::current() {
  if (!boundPool)
    throw std::logic_error("no renderer is running");
  return *boundPool;
}

bool RenderTargetPool::isBound() {
  return boundPool != nullptr;
}

void RenderTargetPool::bind(RenderTargetPool* pool) {
  boundPool = pool;
}

}  // namespace engine
