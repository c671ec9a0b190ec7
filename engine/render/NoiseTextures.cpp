/*
 * Computes tiling noise images and volumes from a seed. Blue noise comes from ranking the texels
 * of a square by how evenly they spread and scaling the ranks to grey bytes. The cloud functions
 * sample a blend of Worley and Perlin lattices at texel centres; lattice lookups wrap at the tile
 * edge, which makes opposite sides meet. Sizes and cell counts are clamped at the public entry
 * points, and the helpers rely on that. The image functions compute at once, while the volume
 * hands its fill step to the texture as a callback.
 */
#include "engine/render/NoiseTextures.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <random>
#include <vector>

#include "engine/render/Image.h"
#include "engine/render/Texture3D.h"

namespace engine {

namespace {

// ---------------------------------------------------------------- blue noise

// Energy of the ones of a binary pattern: a Gaussian around each, wrapping.
class EnergyField {
 public:
  // The kernel holds 11 by 11 weights in row order, the same order in which add() steps k. A
  // weight is 1 at the centre and about 0.135 at distance 3, from exp(-9 / 4.5).
  explicit EnergyField(int size) : size_(size), energy_(static_cast<std::size_t>(size) * size) {
    const float sigma = 1.5f;
    for (int dy = -kRadius; dy <= kRadius; ++dy) {
      for (int dx = -kRadius; dx <= kRadius; ++dx)
        kernel_.push_back(std::exp(-static_cast<float>(dx * dx + dy * dy) / (2 * sigma * sigma)));
    }
  }
  // A sign of 1 enters a one and -1 takes it out again, so the field follows the pattern without a
  // rebuild. The caller has to change the pattern along with it, as the field keeps no copy.
  void add(int index, float sign) {
    int x0 = index % size_, y0 = index / size_;
    std::size_t k = 0;
    for (int dy = -kRadius; dy <= kRadius; ++dy) {
      int y = (y0 + dy + size_) % size_;
      for (int dx = -kRadius; dx <= kRadius; ++dx, ++k) {
        int x = (x0 + dx + size_) % size_;
        energy_[static_cast<std::size_t>(y * size_ + x)] += sign * kernel_[k];
      }
    }
  }
  // The one with the most energy around it (want = 1), or the zero with the least.
  int extreme(const std::vector<std::uint8_t>& pattern, bool ones) const {
    // Stays -1 when the pattern has no texel of the wanted kind. Callers index with the result
    // unchecked, so they must make sure one exists.
    int best = -1;
    float bestEnergy =
        ones ? -std::numeric_limits<float>::max() : std::numeric_limits<float>::max();
    for (std::size_t i = 0; i < energy_.size(); ++i) {
      if ((pattern[i] != 0) != ones)
        continue;
      float e = energy_[i];
      // The strict comparison lets the lowest index win a tie, which keeps the result repeatable.
      if (ones ? e > bestEnergy : e < bestEnergy) {
        bestEnergy = e;
        best = static_cast<int>(i);
      }
    }
    return best;
  }

 private:
  static constexpr int kRadius = 5;
  int size_;
  std::vector<float> energy_;
  std::vector<float> kernel_;
};

// Gives each texel its own rank from 0 to count - 1, such that the texels below any chosen rank
// are spread evenly. A starting pattern is evened out, then ranked downwards by removal and
// upwards by filling.
std::vector<int> voidAndClusterRanks(int size, std::uint32_t seed) {
  const int count = size * size;
  std::vector<std::uint8_t> pattern(static_cast<std::size_t>(count), 0);
  EnergyField field(size);
  std::mt19937 random(seed);
  std::uniform_int_distribution<int> anywhere(0, count - 1);
  // About a tenth of the texels start as ones: for size 64 that is 409 of 4096.
  const int initial = std::max(1, count / 10);
  for (int placed = 0; placed < initial;) {
    int i = anywhere(random);
    // A draw that hits a taken texel is repeated, so exactly `initial` different texels are set.
    if (!pattern[static_cast<std::size_t>(i)]) {
      pattern[static_cast<std::size_t>(i)] = 1;
      field.add(i, 1);
      ++placed;
    }
  }
  // Even out the starting pattern: move the tightest cluster into the largest void.
  for (int guard = 0; guard < count; ++guard) {
    int cluster = field.extreme(pattern, true);
    pattern[static_cast<std::size_t>(cluster)] = 0;
    // The one leaves the field before the void is searched, so that its own energy does not hide
    // the spot it just left.
    field.add(cluster, -1);
    int hole = field.extreme(pattern, false);
    pattern[static_cast<std::size_t>(hole)] = 1;
    field.add(hole, 1);
    // The one went back to where it came from, so further rounds would repeat the same move. The
    // guard ends the loop if the pattern never settles like this.
    if (hole == cluster)
      break;
  }
  std::vector<int> rank(static_cast<std::size_t>(count), 0);
  // Ranks below the start: take the tightest clusters away one by one.
  {
    // Works on copies, because the upward pass below needs the full starting pattern and its
    // field.
    std::vector<std::uint8_t> shrinking = pattern;
    EnergyField shrinkingField = field;
    for (int r = initial - 1; r >= 0; --r) {
      int cluster = shrinkingField.extreme(shrinking, true);
      shrinking[static_cast<std::size_t>(cluster)] = 0;
      shrinkingField.add(cluster, -1);
      // The tightest one gets the highest rank still free, so with 409 ones the first removed has
      // rank 408 and the last has 0.
      rank[static_cast<std::size_t>(cluster)] = r;
    }
  }
  // Ranks above: fill the largest voids one by one.
  for (int r = initial; r < count; ++r) {
    int hole = field.extreme(pattern, false);
    pattern[static_cast<std::size_t>(hole)] = 1;
    field.add(hole, 1);
    rank[static_cast<std::size_t>(hole)] = r;
  }
  return rank;
}

// ---------------------------------------------------------------- cloud volume

std::uint32_t hash(std::uint32_t x, std::uint32_t y, std::uint32_t z, std::uint32_t seed) {
  // Unsigned products wrap, so large cell numbers and seeds are fine. The shifts and
  // multiplications that follow spread the change of one input bit over the whole word.
  std::uint32_t h = seed * 0x9E3779B9u ^ x * 0x85EBCA6Bu ^ y * 0xC2B2AE35u ^ z * 0x27D4EB2Fu;
  h ^= h >> 16;
  h *= 0x7FEB352Du;
  h ^= h >> 15;
  h *= 0x846CA68Bu;
  h ^= h >> 16;
  return h;
}

float unit(std::uint32_t h) {
  // A float holds 24-bit integers exactly; the result runs from 0 to 1, both included.
  return static_cast<float>(h & 0xFFFFFFu) / static_cast<float>(0xFFFFFF);
}

// Neighbours of a cell are at most one period away.
int wrap(int v, int period) {
  // With a period of 4, -1 becomes 3 and 4 becomes 0. A single step is enough only for values less
  // than one period outside the range.
  return v < 0 ? v + period : v >= period ? v - period : v;
}

// Worley noise, 1 near a feature point and 0 far from all, `cells` cells across
// the tile: one point per cell, placed once.
class Worley {
 public:
  Worley(int cells, std::uint32_t seed) : cells_(cells) {
    points_.resize(static_cast<std::size_t>(cells) * cells * cells * 3);
    for (int z = 0; z < cells; ++z) {
      for (int y = 0; y < cells; ++y) {
        for (int x = 0; x < cells; ++x) {
          std::size_t i = index(x, y, z) * 3;
          auto ux = static_cast<std::uint32_t>(x), uy = static_cast<std::uint32_t>(y),
               uz = static_cast<std::uint32_t>(z);
          // The three coordinates use three seeds in a row, so that they differ within one cell.
          points_[i] = unit(hash(ux, uy, uz, seed));
          points_[i + 1] = unit(hash(ux, uy, uz, seed + 1));
          points_[i + 2] = unit(hash(ux, uy, uz, seed + 2));
        }
      }
    }
  }
  // p in 0..1 of the tile. Neighbouring voxels share a cell, so the points
  // around the last cell are kept.
  float operator()(float px, float py, float pz) {
    float x = px * cells_, y = py * cells_, z = pz * cells_;
    int cx = static_cast<int>(std::floor(x)), cy = static_cast<int>(std::floor(y)),
        cz = static_cast<int>(std::floor(z));
    // Sampling updates the cache, so one instance must not be used from two threads at once.
    if (cx != cachedX_ || cy != cachedY_ || cz != cachedZ_)
      gather(cx, cy, cz);
    // Larger than any squared distance to the point in the sample's own cell, which is at most 3.
    float nearest = 10.0f;
    for (int i = 0; i < 27 * 3; i += 3) {
      float fx = around_[i] - x, fy = around_[i + 1] - y, fz = around_[i + 2] - z;
      nearest = std::min(nearest, fx * fx + fy * fy + fz * fz);
    }
    // Distances of 1 or more give 0, and a point outside the 27 gathered cells is at least that
    // far away, so no wider search is needed. A distance of 0.3 gives 0.7.
    return std::clamp(1.0f - std::sqrt(nearest), 0.0f, 1.0f);
  }

 private:
  std::size_t index(int x, int y, int z) const {
    return (static_cast<std::size_t>(z) * cells_ + y) * cells_ + x;
  }
  void gather(int cx, int cy, int cz) {
    cachedX_ = cx;
    cachedY_ = cy;
    cachedZ_ = cz;
    int k = 0;
    for (int dz = -1; dz <= 1; ++dz) {
      for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
          int nx = cx + dx, ny = cy + dy, nz = cz + dz;
          // The lookup wraps but the position does not: with 4 cells, neighbour 4 takes the point
          // of cell 0 and places it just past 4, next to the sample.
          const float* point =
              &points_[index(wrap(nx, cells_), wrap(ny, cells_), wrap(nz, cells_)) * 3];
          around_[k++] = static_cast<float>(nx) + point[0];
          around_[k++] = static_cast<float>(ny) + point[1];
          around_[k++] = static_cast<float>(nz) + point[2];
        }
      }
    }
  }
  int cells_;
  std::vector<float> points_;
  float around_[27 * 3] = {};
  // No sample in 0..1 falls into cell -100, so the first call gathers.
  int cachedX_ = -100, cachedY_ = -100, cachedZ_ = -100;
};

// Maps 0, 0.5 and 1 to themselves with zero slope and curvature at both ends, so no creases show
// at cell borders.
float fade(float t) {
  return t * t * t * (t * (t * 6 - 15) + 10);
}

// Gradient noise in about -1..1, `cells` cells across the tile.
class Perlin {
 public:
  Perlin(int cells, std::uint32_t seed) : cells_(cells) {
    // One direction index per lattice point, with x running fastest as in the lookup in corner().
    gradients_.resize(static_cast<std::size_t>(cells) * cells * cells);
    for (std::size_t i = 0; i < gradients_.size(); ++i)
      gradients_[i] =
          static_cast<std::uint8_t>(hash(static_cast<std::uint32_t>(i), 0, 0, seed) % 12);
  }
  float operator()(float px, float py, float pz) const {
    float x = px * cells_, y = py * cells_, z = pz * cells_;
    int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y)),
        z0 = static_cast<int>(std::floor(z));
    float fx = x - x0, fy = y - y0, fz = z - z0;
    auto corner = [&](int dx, int dy, int dz) {
      std::size_t i =
          (static_cast<std::size_t>(wrap(z0 + dz, cells_)) * cells_ + wrap(y0 + dy, cells_)) *
              cells_ +
          wrap(x0 + dx, cells_);
      // One of the twelve edge directions of a cube.
      static const float g[12][3] = {{1, 1, 0}, {-1, 1, 0}, {1, -1, 0}, {-1, -1, 0},
                                     {1, 0, 1}, {-1, 0, 1}, {1, 0, -1}, {-1, 0, -1},
                                     {0, 1, 1}, {0, -1, 1}, {0, 1, -1}, {0, -1, -1}};
      const float* d = g[gradients_[i]];
      // The dot product of the gradient and the offset from this corner. It is 0 at the corner
      // itself, so the noise passes through 0 at lattice points.
      return d[0] * (fx - dx) + d[1] * (fy - dy) + d[2] * (fz - dz);
    };
    float u = fade(fx), v = fade(fy), w = fade(fz);
    auto lerp = [](float a, float b, float t) { return a + (b - a) * t; };
    // The digits in the names are the y and z of the cell edge; x is blended first, then y, then
    // z.
    float x00 = lerp(corner(0, 0, 0), corner(1, 0, 0), u);
    float x10 = lerp(corner(0, 1, 0), corner(1, 1, 0), u);
    float x01 = lerp(corner(0, 0, 1), corner(1, 0, 1), u);
    float x11 = lerp(corner(0, 1, 1), corner(1, 1, 1), u);
    return lerp(lerp(x00, x10, v), lerp(x01, x11, v), w);
  }

 private:
  int cells_;
  std::vector<std::uint8_t> gradients_;
};

float remap(float v, float fromLow, float fromHigh, float toLow, float toHigh) {
  // The result is not clamped. The lower bound on the divisor prevents a division by zero when the
  // source range is empty.
  return toLow + (v - fromLow) / std::max(1e-4f, fromHigh - fromLow) * (toHigh - toLow);
}

std::uint8_t byteOf(float v) {
  // Adding 0.5 rounds to the nearest byte, so 0.5 becomes 128; clamping first keeps the cast in
  // range.
  return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
}

// The noise of cloud shapes, tiling, `cells` cells across.
class CloudNoise {
 public:
  // A Worley layer uses up its seed and the next two, so the offsets are spaced to give no two
  // layers a common seed.
  CloudNoise(int cells, std::uint32_t seed)
      : w1(cells, seed),
        w2(cells * 2, seed + 11),
        w4(cells * 4, seed + 23),
        w8(cells * 8, seed + 37),
        p1(cells, seed + 5),
        p2(cells * 2, seed + 6),
        p4(cells * 4, seed + 7) {}
  // r: Perlin shapes with Worley billows (the Perlin value lifted where the
  // Worley cells are round); g, b, a: Worley noise of rising frequency.
  std::array<float, 4> operator()(float px, float py, float pz) {
    float a = w1(px, py, pz), b = w2(px, py, pz), c = w4(px, py, pz), d = w8(px, py, pz);
    // The weights add up to 1, which keeps the sum in 0..1 like its inputs.
    float billows = a * 0.625f + b * 0.25f + c * 0.125f;
    float gradient =
        0.5f + 0.5f * (p1(px, py, pz) * 0.6f + p2(px, py, pz) * 0.3f + p4(px, py, pz) * 0.15f);
    // The lower bound moves with the billows: a gradient of 0.5 becomes 0.75 where billows is 0
    // and stays 0.5 where it is 1. The Perlin weights add up to 1.05, so the clamp catches
    // overshoot.
    float shape = std::clamp(remap(gradient, billows - 1.0f, 1.0f, 0.0f, 1.0f), 0.0f, 1.0f);
    return {shape, billows, b * 0.625f + c * 0.25f + d * 0.125f, c * 0.75f + d * 0.25f};
  }

 private:
  Worley w1, w2, w4, w8;
  Perlin p1, p2, p4;
};

void fillCloudVolume(std::vector<std::uint8_t>& rgba, int size, int cells, std::uint32_t seed) {
  CloudNoise noise(cells, seed);
  for (int z = 0; z < size; ++z) {
    for (int y = 0; y < size; ++y) {
      for (int x = 0; x < size; ++x) {
        // Sampling at voxel centres makes the step across the tile's seam as wide as the steps
        // inside it.
        float px = (x + 0.5f) / size, py = (y + 0.5f) / size, pz = (z + 0.5f) / size;
        auto [shape, billows, finer, finest] = noise(px, py, pz);
        std::size_t i = ((static_cast<std::size_t>(z) * size + y) * size + x) * 4;
        rgba[i] = byteOf(shape);
        rgba[i + 1] = byteOf(billows);
        rgba[i + 2] = byteOf(finer);
        rgba[i + 3] = byteOf(finest);
      }
    }
  }
}

}  // namespace

std::shared_ptr<Image> NoiseTextures::blueNoise(int size, std::uint32_t seed) {
  // Finding each rank scans all texels, so the time grows with the fourth power of the size.
  size = std::clamp(size, 4, 256);
  std::vector<int> rank = voidAndClusterRanks(size, seed);
  auto image = std::make_shared<Image>(size, size);
  image->setTiling(true);
  auto& pixels = image->mutablePixels();
  const double count = static_cast<double>(size) * size;
  for (std::size_t i = 0; i < rank.size(); ++i) {
    // For size 64, ranks 0 to 15 give 0 and rank 4095 gives 255, so each value occurs 16 times.
    // Ranks stay below count, so 256 is not reached.
    auto v = static_cast<std::uint8_t>(std::floor(rank[i] / count * 256.0));
    pixels[i * 4] = pixels[i * 4 + 1] = pixels[i * 4 + 2] = v;
    pixels[i * 4 + 3] = 255;
  }
  return image;
}

std::shared_ptr<Image> NoiseTextures::cloudCoverage(int size, int cells, std::uint32_t seed) {
  size = std::clamp(size, 4, 512);
  // The finest Worley layer has 8 times `cells` cells, so from size 8 up each of its cells spans
  // at least one texel.
  cells = std::clamp(cells, 1, std::max(1, size / 8));
  CloudNoise noise(cells, seed);
  auto image = std::make_shared<Image>(size, size);
  image->setTiling(true);
  auto& pixels = image->mutablePixels();
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      // The plane is the centre of the volume's first slice, so equal size, cells and seed give
      // the same values as its r channel there.
      float v = noise((x + 0.5f) / size, (y + 0.5f) / size, 0.5f / size)[0];
      std::size_t i = (static_cast<std::size_t>(y) * size + x) * 4;
      pixels[i] = pixels[i + 1] = pixels[i + 2] = byteOf(v);
      pixels[i + 3] = 255;
    }
  }
  return image;
}

std::shared_ptr<Texture3D> NoiseTextures::cloudVolume(int size, int cells, std::uint32_t seed) {
  size = std::clamp(size, 4, 128);
  cells = std::clamp(cells, 1, size / 8 > 0 ? size / 8 : 1);
  // The callback captures cells and seed by value, since it can run after this function has
  // returned.
  return std::make_shared<Texture3D>(
      size, size, size, [cells, seed](std::vector<std::uint8_t>& rgba, int w, int, int) {
        fillCloudVolume(rgba, w, cells, seed);
      });
}

}  // namespace engine
