#pragma once

#include <cstddef>
#include <thread>

namespace engine {

// Engine-private. The first frame takes some tens of megabytes of fresh heap
// (the driver's context, shader compiles, textures), and the system maps each
// page of it at its first touch: a few milliseconds of the start spent in page
// faults on the main thread. While the GL driver loads, a worker touches a heap
// block of that size and the main thread then gives it back, so the first frame
// reuses pages that are already mapped. Large allocations are kept on the heap
// and the freed block is not trimmed, or the system would take the pages back.
class HeapPrefault {
 public:
  HeapPrefault();
  // Waits for the worker, then frees the block (see release()).
  ~HeapPrefault();
  HeapPrefault(const HeapPrefault&) = delete;
  HeapPrefault& operator=(const HeapPrefault&) = delete;

  // Waits for the worker and frees the block into the heap; called on the
  // thread that made this, just before the mapped pages are wanted.
  void release();

 private:
  std::thread worker_;
  void* block_ = nullptr;
};

}  // namespace engine
