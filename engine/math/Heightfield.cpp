/*
 * Builds a square grid of terrain heights from layered value noise with bowls pressed into it, and
 * answers height queries between the samples. The constructor checks the parameters, then fills
 * the grid row by row along z while tracking the lowest and highest value. Stored heights leave
 * out origin.y, which samplePosition and heightAt add on the way out. Callers that want to reuse
 * equal terrain go through shared, which keeps recent fields in a cache.
 */
#include "engine/math/Heightfield.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace engine {

namespace {

// Gives the same value for the same lattice point and seed. The arithmetic is unsigned, so
// negative coordinates and overflow wrap in a defined way; the low 24 bits, which a float holds
// exactly, are mapped to -1..1.
float hashNoise(int x, int z, std::uint32_t seed) {
  std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u +
                    static_cast<std::uint32_t>(z) * 668265263u + seed * 2246822519u;
  h = (h ^ (h >> 13)) * 1274126177u;
  h ^= h >> 16;
  return static_cast<float>(h & 0xFFFFFF) / static_cast<float>(0xFFFFFF) * 2.0f - 1.0f;
}

float smooth(float t) {
  return t * t * (3.0f - 2.0f * t);
}

// Blends the four surrounding lattice values. floor rather than a plain cast keeps cells even
// below zero: x = -0.25 lies in cell -1 at 0.75. Smoothing the fractions flattens the slope at
// cell borders, so no creases show there.
float valueNoise(float x, float z, std::uint32_t seed) {
  int x0 = static_cast<int>(std::floor(x));
  int z0 = static_cast<int>(std::floor(z));
  float tx = smooth(x - static_cast<float>(x0));
  float tz = smooth(z - static_cast<float>(z0));
  float a = hashNoise(x0, z0, seed), b = hashNoise(x0 + 1, z0, seed);
  float c = hashNoise(x0, z0 + 1, seed), d = hashNoise(x0 + 1, z0 + 1, seed);
  float top = a + (b - a) * tx;
  float bottom = c + (d - c) * tx;
  return top + (bottom - top) * tz;
}

}  // namespace

void Heightfield::checkParams(const Params& params) {
  if (params.resolution > kMaxResolution) {
    throw std::invalid_argument("terrain resolution " + std::to_string(params.resolution) +
                                " is above " + std::to_string(kMaxResolution));
  }
  if (params.octaves > kMaxOctaves) {
    throw std::invalid_argument("terrain octaves " + std::to_string(params.octaves) + " is above " +
                                std::to_string(kMaxOctaves));
  }
  const std::pair<const char*, float> extents[] = {{"sizeX", params.sizeX},
                                                   {"sizeZ", params.sizeZ},
                                                   {"origin x", params.origin.x},
                                                   {"origin z", params.origin.z}};
  for (const auto& [name, value] : extents) {
    // Negated so that NaN is refused along with values that are too large.
    if (!(std::abs(value) <= kMaxExtent)) {
      throw std::invalid_argument(std::string("terrain ") + name + " " + std::to_string(value) +
                                  " lies beyond " + std::to_string(kMaxExtent));
    }
  }
}

Heightfield::Heightfield(const Params& params) : params_(params) {
  checkParams(params);
  // At least two samples per side are needed: samplePosition divides by resolution - 1, and
  // heightAt interpolates between neighbours.
  params_.resolution = std::max(2, params_.resolution);
  int n = params_.resolution;
  heights_.resize(static_cast<std::size_t>(n) * n);
  minHeight_ = 1e30f;
  maxHeight_ = -1e30f;
  for (int iz = 0; iz < n; ++iz) {
    for (int ix = 0; ix < n; ++ix) {
      Vec3 p = samplePosition(ix, iz);
      // The noise is read at world x and z, so a moved origin shows another part of the same
      // landscape. With featureSize 50 the first octave's lattice points lie 50 units apart, the
      // next one's 25.
      float h = 0.0f, amp = 1.0f, freq = 1.0f / std::max(1.0f, params_.featureSize), total = 0.0f;
      for (int o = 0; o < std::max(1, params_.octaves); ++o) {
        h += valueNoise(p.x * freq, p.z * freq, params_.seed + o * 1013u) * amp;
        total += amp;
        amp *= 0.5f;
        freq *= 2.0f;
      }
      // Dividing by the summed weights keeps the noise within -1..1 for any octave count; two
      // octaves weigh 1 + 0.5 = 1.5. The height thus stays within amplitude of baseHeight before
      // the bowls.
      float height = params_.baseHeight + h / total * params_.amplitude;
      for (const auto& bowl : params_.bowls) {
        float d = std::hypot(p.x - bowl.x, p.z - bowl.z);
        // A zero radius never passes this test, so the division below is not reached. Halfway out
        // t is 0.5 and half the depth is taken away; overlapping bowls add up.
        if (d < bowl.radius) {
          float t = 1.0f - d / bowl.radius;
          height -= bowl.depth * smooth(t);
        }
      }
      heights_[static_cast<std::size_t>(iz) * n + ix] = height;
      minHeight_ = std::min(minHeight_, height);
      maxHeight_ = std::max(maxHeight_, height);
    }
  }
}

std::shared_ptr<const Heightfield> Heightfield::shared(const Params& params) {
  // The key spells out every number, so equal parameters meet and others never do.
  std::string key;
  // Appends raw bytes, so a new field in Params that affects the heights must be added below, or
  // differing terrains would share one entry.
  auto add = [&key](const void* data, std::size_t size) {
    key.append(static_cast<const char*>(data), size);
  };
  add(&params.sizeX, sizeof params.sizeX);
  add(&params.sizeZ, sizeof params.sizeZ);
  add(&params.resolution, sizeof params.resolution);
  add(&params.baseHeight, sizeof params.baseHeight);
  add(&params.amplitude, sizeof params.amplitude);
  add(&params.featureSize, sizeof params.featureSize);
  add(&params.octaves, sizeof params.octaves);
  add(&params.seed, sizeof params.seed);
  add(&params.origin, sizeof params.origin);
  for (const auto& b : params.bowls) {
    float numbers[4] = {b.x, b.z, b.radius, b.depth};
    add(numbers, sizeof numbers);
  }
  // The last few fields stay alive, so a mesh and a collider made one after the other
  // (or a map loaded again) reuse the same one; a handful of maps is a few hundred KB.
  static std::map<std::string, std::shared_ptr<const Heightfield>> cache;
  static std::vector<std::string> order;
  constexpr std::size_t kKept = 8;
  if (auto found = cache.find(key); found != cache.end())
    return found->second;
  // Built before the cache is touched, so parameters that make the constructor throw leave no
  // entry behind.
  auto made = std::make_shared<const Heightfield>(params);
  cache[key] = made;
  order.push_back(key);
  // Drops the field made first, however recently it was requested; holders of its pointer keep it
  // alive.
  if (order.size() > kKept) {
    cache.erase(order.front());
    order.erase(order.begin());
  }
  return made;
}

Vec3 Heightfield::samplePosition(int ix, int iz) const {
  float fx = static_cast<float>(ix) / static_cast<float>(params_.resolution - 1);
  float fz = static_cast<float>(iz) / static_cast<float>(params_.resolution - 1);
  float x = params_.origin.x + (fx - 0.5f) * params_.sizeX;
  float z = params_.origin.z + (fz - 0.5f) * params_.sizeZ;
  // While the constructor runs this height is not yet written, so it uses only x and z of the
  // result.
  float y = heights_.empty() ? 0.0f : sample(ix, iz);
  return {x, params_.origin.y + y, z};
}

float Heightfield::heightAt(float worldX, float worldZ) const {
  if (heights_.empty())
    return params_.origin.y;
  int n = params_.resolution;
  float fx = ((worldX - params_.origin.x) / params_.sizeX + 0.5f) * static_cast<float>(n - 1);
  float fz = ((worldZ - params_.origin.z) / params_.sizeZ + 0.5f) * static_cast<float>(n - 1);
  // Positions outside the terrain take the height of the nearest edge.
  fx = std::clamp(fx, 0.0f, static_cast<float>(n - 1));
  fz = std::clamp(fz, 0.0f, static_cast<float>(n - 1));
  // Stops one cell short so that x0 + 1 stays on the grid. With 5 samples, the far edge has fx =
  // 4, giving x0 = 3 and tx = 1, which is exactly the last sample.
  int x0 = std::min(static_cast<int>(fx), n - 2);
  int z0 = std::min(static_cast<int>(fz), n - 2);
  float tx = fx - static_cast<float>(x0), tz = fz - static_cast<float>(z0);
  float a = sample(x0, z0), b = sample(x0 + 1, z0);
  float c = sample(x0, z0 + 1), d = sample(x0 + 1, z0 + 1);
  float top = a + (b - a) * tx;
  float bottom = c + (d - c) * tx;
  return params_.origin.y + top + (bottom - top) * tz;
}

}  // namespace engine
