#include "engine/bundle/RelativeName.h"

namespace engine {

// Refuses a name by its characters first and then segment by segment, without touching the disk.
bool staysInsideFolder(std::string_view name) {
  if (name.empty() || name.front() == '/' || name.find('\\') != std::string_view::npos ||
      name.find('\0') != std::string_view::npos)
    return false;
  // "C:foo" is absolute on some systems.
  auto colon = name.find(':');
  // Without a slash, find gives npos, the largest value, so "C:foo" is refused; "a/b:c" passes,
  // its colon (3) following the slash (1).
  if (colon != std::string_view::npos && colon < name.find('/'))
    return false;
  std::size_t start = 0;
  while (start <= name.size()) {
    std::size_t end = name.find('/', start);
    if (end == std::string_view::npos)
      end = name.size();
    if (name.substr(start, end - start) == "..")
      return false;
    start = end + 1;
  }
  return true;
}

}  // namespace engine
