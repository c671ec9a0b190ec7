#include "engine/platform/ProcessMemory.h"

#include <unistd.h>

#include <fstream>

namespace engine {

std::size_t ProcessMemory::residentBytes() {
  // statm: total and resident size, in pages.
  std::ifstream statm("/proc/self/statm");
  std::size_t totalPages = 0, residentPages = 0;
  if (!(statm >> totalPages >> residentPages))
    return 0;
  long pageSize = ::sysconf(_SC_PAGESIZE);
  return residentPages * static_cast<std::size_t>(pageSize > 0 ? pageSize : 4096);
}

}  // namespace engine
