#pragma once

#include <cmath>
#include <set>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/render/Image.h"

// A screenshot looked at in the units of the input scripts: the 1080 x 1920
// reference canvas, origin lower-left, whatever the picture's own size.
class Picture {
 public:
  explicit Picture(engine::Image image) : image_(std::move(image)) {}

  const engine::Image& image() const { return image_; }

  engine::Color at(float x, float y) const {
    return image_.pixel(px(x), image_.height() - 1 - py(y));
  }
  // Colours in the area, each channel in 16 steps: a blank or flat area has one or two.
  int colourCount(engine::Rect area) const {
    std::set<int> seen;
    forEach(area,
            [&](engine::Color c) { seen.insert(step(c.r) << 8 | step(c.g) << 4 | step(c.b)); });
    return static_cast<int>(seen.size());
  }
  // The share of the area's pixels within `tolerance` (sum over r, g, b) of `colour`.
  float shareLike(engine::Rect area, engine::Color colour, float tolerance = 0.25f) const {
    int like = 0, all = 0;
    forEach(area, [&](engine::Color c) {
      ++all;
      float d = std::abs(c.r - colour.r) + std::abs(c.g - colour.g) + std::abs(c.b - colour.b);
      like += d < tolerance ? 1 : 0;
    });
    return all ? static_cast<float>(like) / all : 0.0f;
  }
  engine::Color mean(engine::Rect area) const {
    engine::Color sum{0, 0, 0, 0};
    int all = 0;
    forEach(area, [&](engine::Color c) {
      sum.r += c.r;
      sum.g += c.g;
      sum.b += c.b;
      ++all;
    });
    if (all)
      sum = {sum.r / all, sum.g / all, sum.b / all, 1};
    return sum;
  }
  static float brightness(engine::Color c) { return (c.r + c.g + c.b) / 3; }

 private:
  int px(float x) const {
    return clampTo(static_cast<int>(x * image_.width() / 1080.0f), image_.width());
  }
  int py(float y) const {
    return clampTo(static_cast<int>(y * image_.height() / 1920.0f), image_.height());
  }
  static int clampTo(int v, int size) { return v < 0 ? 0 : v >= size ? size - 1 : v; }
  static int step(float v) { return std::min(15, static_cast<int>(v * 16)); }
  template <class F>
  void forEach(engine::Rect area, F&& f) const {
    for (int y = py(area.y); y <= py(area.yMax() - 1); ++y) {
      for (int x = px(area.x); x <= px(area.xMax() - 1); ++x)
        f(image_.pixel(x, image_.height() - 1 - y));
    }
  }

  engine::Image image_;
};
