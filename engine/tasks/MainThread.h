#pragma once

#include <cstdint>
#include <functional>
#include <mutex>
#include <vector>

#include "engine/core/Connection.h"
#include "engine/core/Owner.h"

namespace engine {

// Work handed to the main thread from any thread. It runs at the routine step of a
// frame, just before the waiting routines resume. Work bound to an owner is
// skipped once that owner is gone; the returned connection withdraws it before it
// runs. A worker that posts bound work names an Owner made on the main thread.
class MainThread {
 public:
  // Runs at the next routine step, which may be later in the frame under way.
  static Connection post(std::function<void()> work);
  static Connection post(const Owner& owner, std::function<void()> work);
  // Runs at the routine step of the frame after the one under way (between two
  // frames: of the frame that begins next), whatever thread or phase posts it.
  static Connection postNextFrame(std::function<void()> work);
  static Connection postNextFrame(const Owner& owner, std::function<void()> work);

  // Called by the main loop: a frame begins, then its routine step drains.
  static void beginFrame(std::int64_t frame);
  static void drain();
  // An engine that ends runs what was posted for now and drops what waits for a
  // frame that will never come.
  static void finish();
  static std::size_t pending();
};

}  // namespace engine
