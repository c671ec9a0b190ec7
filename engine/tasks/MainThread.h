#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace engine {

// Work handed to the main thread from any thread; it runs at the routine step
// of the next frame.
class MainThread {
 public:
  static void post(std::function<void()> work);
  // Called by the main loop.
  static void drain();
  static std::size_t pending();
};

}  // namespace engine
