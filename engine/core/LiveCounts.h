#pragma once

#include <cstddef>
#include <string>

namespace engine {

// What the engine holds alive at one moment. A long session compares these at the
// same place (back in the lobby, say): a count that keeps growing is a leak.
struct LiveCounts {
  std::size_t objects = 0;             // not yet destroyed
  std::size_t components = 0;          // on those objects
  std::size_t tweens = 0;              // playing
  std::size_t routines = 0;            // waiting to resume
  std::size_t soundSources = 0;        // audio channels held by sources
  std::size_t renderTargets = 0;       // kept by the render target pool
  std::size_t renderTargetsInUse = 0;  // of those, handed out and not released

  // "objects=12 components=40 tweens=0 ...": one line for the log.
  std::string describe() const {
    return "objects=" + std::to_string(objects) + " components=" + std::to_string(components) +
           " tweens=" + std::to_string(tweens) + " routines=" + std::to_string(routines) +
           " sound-sources=" + std::to_string(soundSources) +
           " render-targets=" + std::to_string(renderTargets) +
           " render-targets-in-use=" + std::to_string(renderTargetsInUse);
  }
};

}  // namespace engine
