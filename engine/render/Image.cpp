/*
 * Fills, reads and edits a picture held as one packed byte array, four bytes per pixel and row
 * after row. Edits made here raise the version, and the cached answer of opaque() is valid only
 * for the version it was worked out for.
 */
#include "engine/render/Image.h"

#include <algorithm>
#include <cstring>

namespace engine {

namespace {

std::uint8_t toByte(float v) {
  // The clamp keeps the product within 0 to 255, and the added half makes the truncating cast
  // round to nearest: 0.5 gives 127.5 + 0.5 = 128.
  return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
}

}  // namespace

void Image::resize(int width, int height, Color fill) {
  width_ = std::max(0, width);
  height_ = std::max(0, height);
  const std::size_t bytes = static_cast<std::size_t>(width_) * height_ * 4;
  const std::uint8_t rgba[4] = {toByte(fill.r), toByte(fill.g), toByte(fill.b), toByte(fill.a)};
  pixels_.resize(bytes);
  // The first pixel, then ever longer runs of pixels copied from the start: the
  // big pictures (glyph pages, painted sprites) are made at start-up.
  if (bytes > 0)
    std::memcpy(pixels_.data(), rgba, 4);
  // For 40 bytes the copies start at 4, 8, 16 and 32, and the last one is cut to 8 bytes. A copy
  // is never longer than what is already filled, so source and destination do not overlap.
  for (std::size_t filled = 4; filled < bytes; filled *= 2)
    std::memcpy(pixels_.data() + filled, pixels_.data(), std::min(filled, bytes - filled));
  ++version_;
}

void Image::setPixel(int x, int y, Color c) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_)
    return;
  std::size_t i = (static_cast<std::size_t>(y) * width_ + x) * 4;
  pixels_[i] = toByte(c.r);
  pixels_[i + 1] = toByte(c.g);
  pixels_[i + 2] = toByte(c.b);
  pixels_[i + 3] = toByte(c.a);
  ++version_;
}

bool Image::opaque() const {
  // The cached version starts at 0 and the picture's at 1, so the first call scans.
  if (opaqueVersion_ != version_) {
    opaque_ = true;
    // Starts at the first alpha byte and stops at the first one below 255; an empty picture counts
    // as opaque.
    for (std::size_t i = 3; i < pixels_.size() && opaque_; i += 4)
      opaque_ = pixels_[i] == 255;
    opaqueVersion_ = version_;
  }
  return opaque_;
}

Color Image::pixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_)
    return Color::clear();
  std::size_t i = (static_cast<std::size_t>(y) * width_ + x) * 4;
  return {pixels_[i] / 255.0f, pixels_[i + 1] / 255.0f, pixels_[i + 2] / 255.0f,
          pixels_[i + 3] / 255.0f};
}

}  // namespace engine
