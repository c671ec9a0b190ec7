#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/Vec3.h"

namespace engine {

// Terrain heights on a regular grid, generated from a few parameters so that the
// renderer's mesh and the physics collider are built from the same numbers.
class Heightfield {
 public:
  struct Params {
    float sizeX = 600.0f;  // world units along x, centred on `origin`
    float sizeZ = 600.0f;
    int resolution = 129;  // samples per side
    float baseHeight = 0.0f;
    float amplitude = 30.0f;     // of the rolling noise
    float featureSize = 150.0f;  // wavelength of the largest hills
    int octaves = 4;
    std::uint32_t seed = 1;
    Vec3 origin;  // centre of the field at height 0
    // Bowls pressed into the ground (lakes, puddles): centre x, z, radius, depth.
    struct Bowl {
      float x = 0.0f, z = 0.0f, radius = 50.0f, depth = 10.0f;
    };
    std::vector<Bowl> bowls;
  };

  // Beyond these a field costs more memory and time than any map could use:
  // 513 samples a side is four times the maps' resolution, 16 octaves add
  // detail below a 65,000th of the largest hills.
  static constexpr int kMaxResolution = 513;
  static constexpr int kMaxOctaves = 16;
  // The noise counts cells in ints: at the finest octave a point 65,536 units out
  // would leave their range. Maps are under a thousand units across.
  static constexpr float kMaxExtent = 20000.0f;
  // Throws std::invalid_argument naming the parameter that lies beyond them.
  static void checkParams(const Params& params);

  Heightfield() = default;
  explicit Heightfield(const Params& params);
  // One field per set of parameters while anyone holds it: a map's mesh and its
  // collider are built from the same numbers, and generating them costs.
  static std::shared_ptr<const Heightfield> shared(const Params& params);

  const Params& params() const { return params_; }
  int resolution() const { return params_.resolution; }
  float sample(int ix, int iz) const {
    return heights_[static_cast<std::size_t>(iz) * params_.resolution + ix];
  }
  // World position of grid sample (ix, iz).
  Vec3 samplePosition(int ix, int iz) const;
  // Height under a world point, interpolated between samples; clamped at the edges.
  float heightAt(float worldX, float worldZ) const;
  float minHeight() const { return minHeight_; }
  float maxHeight() const { return maxHeight_; }

 private:
  Params params_;
  std::vector<float> heights_;
  float minHeight_ = 0.0f;
  float maxHeight_ = 0.0f;
};

}  // namespace engine
