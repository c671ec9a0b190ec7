#pragma once

#include <thread>

#include "engine/window/HeapPrefault.h"

namespace engine {

// Loads the GL driver of a window that is yet to be made, on a worker thread:
// loading it is most of what making the window costs, and the game has other
// start-up work (its first scene) to do meanwhile. SDL's video is started here,
// on the calling thread, so that the worker touches nothing else of SDL's.
class GlLibraryPreload {
 public:
  // `offscreen` as the window will be made (see Window).
  explicit GlLibraryPreload(bool offscreen);
  // Waits for the worker, then gives back this hold on the driver and on video:
  // the window made meanwhile keeps its own.
  ~GlLibraryPreload();
  GlLibraryPreload(const GlLibraryPreload&) = delete;
  GlLibraryPreload& operator=(const GlLibraryPreload&) = delete;

  // Returns once the driver is loaded (or has failed to load), with the heap
  // made ready for the window's first frame.
  void wait();

 private:
  // Made first: its worker starts before the driver's, whose loading would hold
  // up the start of any other thread.
  HeapPrefault heap_;
  std::thread worker_;
  bool videoStarted_ = false;
  bool loaded_ = false;
};

}  // namespace engine
