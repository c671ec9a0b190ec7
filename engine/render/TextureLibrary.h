#pragma once

#include <memory>
#include <string>

namespace engine {

class Image;
class Texture3D;

// A texture asset: a picture or a volume.
struct TextureAsset {
  std::shared_ptr<const Image> image;
  std::shared_ptr<const Texture3D> volume;
};

// Textures by path ("Textures/BlueNoise"), each made once from its description:
//   {"generator": "blueNoise", "size": 64, "seed": 7}
//   {"generator": "cloudVolume", "size": 64, "cells": 4, "seed": 3}
//   {"generator": "cloudCoverage", "size": 128, "cells": 4, "seed": 5}
// The repository keeps the description, never the texels.
class TextureLibrary {
 public:
  // Throws ResourceError naming the path when it is missing or damaged.
  static TextureAsset load(const std::string& path);
  // The path a loaded picture came from, or empty.
  static std::string pathOf(const Image* image);
  static void clear();
};

}  // namespace engine
