#pragma once

#include <memory>
#include <string>

namespace engine {

class Material;

// Materials kept as assets ("Materials/VolumeCloud_Bake" is
// assets/Materials/VolumeCloud_Bake.json, a Material description), one shared
// instance per path: what one user changes on it, every user sees, as with a
// material asset. The renderer empties it when it starts.
class MaterialLibrary {
 public:
  // Throws ResourceError naming the path when it is missing or damaged.
  static std::shared_ptr<Material> load(const std::string& path);
  static void clear();
};

}  // namespace engine
