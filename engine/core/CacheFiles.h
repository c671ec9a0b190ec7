#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace engine {

// What the game makes from a description at load (synthesised sounds, painted
// pictures), kept between starts in $XDG_CACHE_HOME/flying-sword (or
// ~/.cache/flying-sword) so that a later start reads it back instead of making it
// again. An entry is found by its kind and the description's text and holds both,
// so it only ever answers its own description. Entries belong to the program that
// wrote them: another build of the game may make things differently, so it keeps
// entries of its own, and those of builds not run for a day are removed.
// A missing, damaged or unreadable entry is a miss; a failed write only means the
// next start makes the thing again.
class CacheFiles {
 public:
  static std::optional<std::vector<std::uint8_t>> read(std::string_view kind,
                                                       std::string_view description);
  static void write(std::string_view kind, std::string_view description,
                    std::span<const std::uint8_t> payload);

  // The folder of this program's entries.
  static std::filesystem::path folder();
  // Tests point the cache elsewhere; an empty path gives the default back.
  static void setRoot(const std::filesystem::path& root);
};

}  // namespace engine
