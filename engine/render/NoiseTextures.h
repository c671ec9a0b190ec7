#pragma once

#include <cstdint>
#include <memory>

namespace engine {

class Image;
class Texture3D;

// Noise made from a seed at load time, so that no binary texture is stored.
class NoiseTextures {
 public:
  // Blue noise by void and cluster on a torus: every value 0..255 equally often
  // (in r, g and b), neighbouring texels far apart in value; it tiles.
  static std::shared_ptr<Image> blueNoise(int size, std::uint32_t seed);
  // A tiling cloud volume: r a Perlin-Worley mix (billowy shapes of `cells`
  // cells across), g, b and a Worley noise of rising frequency (erosion detail).
  // Generated on first read of its voxels.
  static std::shared_ptr<Texture3D> cloudVolume(int size, int cells, std::uint32_t seed);
  // A tiling map of where clouds gather (r), `cells` cells across: the cloud
  // volume's shape noise on one plane.
  static std::shared_ptr<Image> cloudCoverage(int size, int cells, std::uint32_t seed);
};

}  // namespace engine
