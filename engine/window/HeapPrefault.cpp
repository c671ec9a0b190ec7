#include "engine/window/HeapPrefault.h"

#include <malloc.h>

#include <cstdlib>
#include <cstring>

namespace engine {

namespace {

// About what the first frame takes of fresh heap after the driver has loaded.
constexpr std::size_t kBlockBytes = 24u << 20;
// Allocations up to this size come from the heap rather than from mappings of
// their own, which the system maps afresh each time (the allocator's largest).
constexpr int kLargestHeapAllocation = 32 << 20;
// Free memory at the top of the heap up to this size stays mapped.
constexpr int kKeptFreeTop = 64 << 20;
// A block at the limit would get a mapping of its own, unmapped again when freed.
static_assert(kBlockBytes < static_cast<std::size_t>(kLargestHeapAllocation));
static_assert(kBlockBytes < static_cast<std::size_t>(kKeptFreeTop));

}  // namespace

HeapPrefault::HeapPrefault() {
#if !defined(__SANITIZE_ADDRESS__)
  // The sanitizer's allocator has its own heap: nothing to gain there.
  mallopt(M_MMAP_THRESHOLD, kLargestHeapAllocation);
  mallopt(M_TRIM_THRESHOLD, kKeptFreeTop);
  // Taken here, on the main thread, so that the block is of the main thread's heap.
  block_ = std::malloc(kBlockBytes);
  if (block_)
    worker_ = std::thread([block = block_] { std::memset(block, 0, kBlockBytes); });
#endif
}

HeapPrefault::~HeapPrefault() {
  release();
}

void HeapPrefault::release() {
  if (worker_.joinable())
    worker_.join();
  std::free(block_);
  block_ = nullptr;
}

}  // namespace engine
