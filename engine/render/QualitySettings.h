#pragma once

#include <string>
#include <vector>

namespace engine {

// Quality levels 0 (low), 1 (medium) and 2 (high): the 3D picture's resolution
// and which screen effects run. The UI always draws at full resolution.
class QualitySettings {
 public:
  static int level();
  // Levels outside 0..2 are clamped.
  static void setLevel(int level);
  static const std::vector<std::string>& names();
  static float resolutionScale();  // of the screen, for the 3D picture
  static bool postProcessing();    // volumes and renderer features
  static float particleBudget();   // share of each system's particles drawn
};

}  // namespace engine
