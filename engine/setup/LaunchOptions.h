#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/runtime/EngineOptions.h"

namespace engine {

// What the command line asks for.
struct LaunchOptions {
  EngineOptions engine;
  long long frames = -1;  // quit after this many frames; -1 runs until closed
  std::string scene = "Scenes/Main";
  std::string screenshot;             // PNG written from the last frame before quitting,
                                      // a name inside the data folder
  std::string inputScript;            // timed pointer and key events to replay
  std::optional<std::uint32_t> seed;  // fixes the engine's random generator
  bool gizmos = false;                // draw the scenes' editor aids (bounds, guides)
  bool help = false;

  // Parses the arguments after the program name; throws std::invalid_argument
  // with a message for the player on anything it does not understand, and on a
  // screenshot name that is absolute or climbs out of the data folder (the
  // folders on the way are looked at only when the picture is written).
  static LaunchOptions parse(const std::vector<std::string>& args);
  static std::string usage(const std::string& program);
};

}  // namespace engine
