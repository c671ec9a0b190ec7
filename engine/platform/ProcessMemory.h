#pragma once

#include <cstddef>

namespace engine {

// The memory this process holds, as the system counts it.
class ProcessMemory {
 public:
  // Resident set size in bytes; 0 where the system does not tell.
  static std::size_t residentBytes();
};

}  // namespace engine
