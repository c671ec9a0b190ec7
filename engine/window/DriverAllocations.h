#pragma once

// Engine-private. The GL driver keeps allocations for the life of the process
// and never frees them; while one of these lives, the leak checker of a
// sanitizer build does not count new allocations as the game's leaks.
#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace engine {

class DriverAllocations {
 public:
#if defined(__SANITIZE_ADDRESS__)
  DriverAllocations() {
    __lsan_disable();
  }
  ~DriverAllocations() {
    __lsan_enable();
  }
#else
  DriverAllocations() {}
  ~DriverAllocations() {}  // user-provided: a scope guard, not an unused variable
#endif
  DriverAllocations(const DriverAllocations&) = delete;
  DriverAllocations& operator=(const DriverAllocations&) = delete;
};

}  // namespace engine
