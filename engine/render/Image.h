#pragma once

#include <atomic>
#include <cstdint>
#include <vector>

#include "engine/math/Color.h"

namespace engine {

// An RGBA8 picture in memory (rows from the top). Renderers upload it as a texture
// and upload it again when its version changes.
class Image {
 public:
  Image() : id_(nextId()) {}
  Image(int width, int height, Color fill = Color::clear()) : Image() {
    resize(width, height, fill);
  }

  int width() const { return width_; }
  int height() const { return height_; }
  const std::vector<std::uint8_t>& pixels() const { return pixels_; }
  std::vector<std::uint8_t>& mutablePixels() {
    ++version_;
    return pixels_;
  }
  std::uint64_t id() const { return id_; }
  // A tiling picture (noise) is sampled as an endless repeat of itself;
  // others stop at their edges.
  bool tiling() const { return tiling_; }
  void setTiling(bool tiling) { tiling_ = tiling; }
  std::uint64_t version() const { return version_; }
  // Whether every pixel's alpha is full (looked at once for each version).
  bool opaque() const;

  void resize(int width, int height, Color fill = Color::clear());
  void setPixel(int x, int y, Color c);
  Color pixel(int x, int y) const;

 private:
  static std::uint64_t nextId() {
    static std::atomic<std::uint64_t> counter{1};
    return counter++;
  }
  int width_ = 0;
  int height_ = 0;
  std::vector<std::uint8_t> pixels_;
  std::uint64_t id_;
  std::uint64_t version_ = 1;
  bool tiling_ = false;
  mutable std::uint64_t opaqueVersion_ = 0;
  mutable bool opaque_ = false;
};

}  // namespace engine
