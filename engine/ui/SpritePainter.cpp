/*
 * Turns a JSON description into pixels in two stages. Each layer first becomes a Shape, a pair of
 * functions giving coverage and colour at a point together with bounds in pixels; then each pixel
 * blends the shapes over one another in layer order. The geometry works in pixels with y pointing
 * up, and only the final write flips to the image's row order. Building the shapes before any
 * pixel is painted means that a damaged layer throws before that work starts.
 */
#include "engine/ui/SpritePainter.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/MathUtil.h"
#include "engine/math/Vec2.h"

namespace engine::ui {

namespace {

constexpr int kMaxSide = 2048;

float number(const Json& layer, const char* key, float fallback) {
  Json v = layer[key];
  // An absent key and an explicit null both take the fallback; a value of another type is an error
  // rather than a silent default.
  if (v.isNull())
    return fallback;
  if (!v.isNumber())
    throw JsonError(std::string("sprite layer: \"") + key + "\" must be a number");
  return v.asFloat();
}

// Demands exactly count entries, so callers can index the result without checking its size.
std::vector<float> numbers(const Json& v, std::size_t count, const char* what) {
  if (!v.isArray() || v.size() != count)
    throw JsonError(std::string("sprite layer: \"") + what + "\" needs " + std::to_string(count) +
                    " numbers");
  std::vector<float> out;
  for (std::size_t i = 0; i < count; ++i) {
    if (!v.at(i).isNumber())
      throw JsonError(std::string("sprite layer: \"") + what + "\" needs numbers");
    out.push_back(v.at(i).asFloat());
  }
  return out;
}

Vec2 point(const Json& layer, const char* key, Vec2 fallback) {
  if (layer[key].isNull())
    return fallback;
  auto n = numbers(layer[key], 2, key);
  return {n[0], n[1]};
}

Color colour(const Json& layer, const char* key, Color fallback = Color::white()) {
  Json v = layer[key];
  if (v.isNull())
    return fallback;
  if (!v.isArray() || v.size() < 3 || v.size() > 4)
    throw JsonError(std::string("sprite layer: \"") + key + "\" needs [r, g, b] or [r, g, b, a]");
  auto n = numbers(v, v.size(), key);
  return {n[0], n[1], n[2], n.size() > 3 ? n[3] : 1.0f};
}

// Straight-alpha "over".
Color over(Color dst, Color src, float coverage) {
  // Coverage scales the alpha, which is what softens edges: black at alpha 0.5 with coverage 0.5
  // over opaque white gives a = 0.25 and a grey of 0.75.
  float a = src.a * coverage;
  // Besides saving work, this keeps outA above zero for alphas in 0..1, so mix can divide by it.
  if (a <= 0.0f)
    return dst;
  float outA = a + dst.a * (1.0f - a);
  auto mix = [&](float s, float d) { return (s * a + d * dst.a * (1.0f - a)) / outA; };
  return {mix(src.r, dst.r), mix(src.g, dst.g), mix(src.b, dst.b), outA};
}

// Coverage of a pixel (centre in pixels) for the layer, and its colour there.
// `bounds` (pixels, lower-left and upper-right) holds every pixel it touches.
struct Shape {
  std::function<float(Vec2)> coverage;
  std::function<Color(Vec2)> color;
  // The defaults reach far beyond the largest picture, so a shape that sets no bounds is tried at
  // each pixel.
  Vec2 lo{-1e9f, -1e9f};
  Vec2 hi{1e9f, 1e9f};
};

// Signed distance in pixels to the box's outline, negative inside. For a box from 0 to 10 with
// radius 2, the point (12, 5) gives qx = 4 and qy = -3, so 4 + 0 - 2 = 2; the centre gives 0 - 3 -
// 2 = -5.
float roundedBoxDistance(Vec2 p, Vec2 lo, Vec2 hi, float radius) {
  Vec2 centre = (lo + hi) * 0.5f;
  Vec2 half = (hi - lo) * 0.5f;
  // A corner radius over half the shorter side would make the straight parts negative, so it is
  // cut to that half.
  radius = std::min(radius, std::min(half.x, half.y));
  float qx = std::fabs(p.x - centre.x) - (half.x - radius);
  float qy = std::fabs(p.y - centre.y) - (half.y - radius);
  float outside =
      std::sqrt(std::max(qx, 0.0f) * std::max(qx, 0.0f) + std::max(qy, 0.0f) * std::max(qy, 0.0f));
  return outside + std::min(std::max(qx, qy), 0.0f) - radius;
}

// Even-odd rule: each edge crossed by a ray going right from p flips the answer, so areas that a
// self-crossing outline covers twice count as outside.
bool insidePolygon(Vec2 p, const std::vector<Vec2>& poly) {
  bool inside = false;
  for (std::size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
    Vec2 a = poly[i], b = poly[j];
    // The first test passes only when the ends lie on different sides of p.y, so a level edge
    // never reaches the division by b.y - a.y.
    if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x)
      inside = !inside;
  }
  return inside;
}

// Polygons have no cheap distance: a pixel whose centre and corners agree is
// taken as wholly in or out, the others get 4x4 samples.
float polygonCoverage(Vec2 p, const std::vector<Vec2>& poly) {
  bool centre = insidePolygon(p, poly);
  bool same = true;
  for (Vec2 corner : {Vec2{-0.5f, -0.5f}, Vec2{0.5f, -0.5f}, Vec2{-0.5f, 0.5f}, Vec2{0.5f, 0.5f}})
    same = same && insidePolygon(p + corner, poly) == centre;
  if (same)
    return centre ? 1.0f : 0.0f;
  int hits = 0;
  for (int sy = 0; sy < 4; ++sy) {
    for (int sx = 0; sx < 4; ++sx) {
      // Samples sit at the centres of a 4 x 4 grid, at offsets -0.375, -0.125, 0.125 and 0.375
      // from the pixel's centre.
      Vec2 s{p.x - 0.5f + (sx + 0.5f) / 4.0f, p.y - 0.5f + (sy + 0.5f) / 4.0f};
      hits += insidePolygon(s, poly) ? 1 : 0;
    }
  }
  return hits / 16.0f;
}

Shape shapeOf(const Json& layer, float w, float h) {
  if (!layer.isObject() || !layer["shape"].isString())
    throw JsonError("sprite layer: needs a \"shape\" name");
  std::string kind = layer["shape"].asString();
  float side = std::min(w, h);
  Color fill = colour(layer, "color");
  // Lambdas capture by value because the Shape outlives this call.
  auto flat = [fill](Vec2) { return fill; };
  auto toPixels = [w, h](Vec2 f) { return Vec2{f.x * w, f.y * h}; };

  if (kind == "solid")
    return {[](Vec2) { return 1.0f; }, flat};

  if (kind == "roundedRect" || kind == "gradient") {
    std::vector<float> r =
        layer["rect"].isNull() ? std::vector<float>{0, 0, 1, 1} : numbers(layer["rect"], 4, "rect");
    Vec2 lo = toPixels({r[0], r[1]});
    Vec2 hi = toPixels({r[2], r[3]});
    float radius = number(layer, "radius", 0.0f) * side;
    // With a width, only a band that wide inside the edge: a frame's rim.
    float width = number(layer, "width", 0.0f) * side;
    if (width < 0.0f)
      throw JsonError("sprite layer: \"width\" must not be negative");
    auto coverage = [lo, hi, radius, width](Vec2 p) {
      float d = roundedBoxDistance(p, lo, hi, radius);
      // Half coverage falls on the outline and the ramp is one pixel wide: d = -0.5 gives 1, d =
      // 0.5 gives 0.
      float inside = clamp01(0.5f - d);
      // Subtracts the same box shrunk by width. With width 3, d = -1 gives 1 - 0 = 1 (rim) and d =
      // -4 gives 1 - 1 = 0 (hollow middle).
      return width > 0.0f ? inside - clamp01(0.5f - d - width) : inside;
    };
    // Coverage fades out half a pixel beyond the outline, so one pixel of margin loses nothing.
    Vec2 margin{1, 1};
    if (kind == "roundedRect")
      return {coverage, flat, lo - margin, hi + margin};
    Color from = colour(layer, "from", fill);
    Color to = colour(layer, "to", fill);
    bool vertical = layer["direction"].isNull() || layer["direction"].asString() != "horizontal";
    return {coverage,
            [=](Vec2 p) {
              // Runs from the bottom or left edge of the rect, not of the picture. The floor of
              // one pixel avoids dividing by zero on a flat rect.
              float t = vertical ? (p.y - lo.y) / std::max(hi.y - lo.y, 1.0f)
                                 : (p.x - lo.x) / std::max(hi.x - lo.x, 1.0f);
              return Color::lerp(from, to, clamp01(t));
            },
            lo - margin, hi + margin};
  }

  if (kind == "circle" || kind == "ring") {
    Vec2 centre = toPixels(point(layer, "center", {0.5f, 0.5f}));
    float radius = number(layer, "radius", 0.5f) * side;
    if (kind == "circle") {
      Vec2 reach{radius + 1, radius + 1};
      return {[=](Vec2 p) { return clamp01(radius - Vec2::distance(p, centre) + 0.5f); }, flat,
              centre - reach, centre + reach};
    }
    // The band is centred on the radius, half to each side. On a side of 100, radius 0.4 and width
    // 0.1 give half = 5: full at distance 43, 0.5 at 45, nothing from 45.5 on.
    float half = number(layer, "width", 0.05f) * side * 0.5f;
    Vec2 reach{radius + half + 1, radius + half + 1};
    return {[=](Vec2 p) {
              return clamp01(half - std::fabs(Vec2::distance(p, centre) - radius) + 0.5f);
            },
            flat, centre - reach, centre + reach};
  }

  std::vector<Vec2> poly;
  if (kind == "polygon") {
    Json points = layer["points"];
    if (!points.isArray() || points.size() < 3)
      throw JsonError("sprite layer: a polygon needs at least 3 points");
    for (std::size_t i = 0; i < points.size(); ++i) {
      auto n = numbers(points.at(i), 2, "points");
      poly.push_back(toPixels({n[0], n[1]}));
    }
  } else if (kind == "star") {
    Vec2 centre = toPixels(point(layer, "center", {0.5f, 0.5f}));
    float outer = number(layer, "radius", 0.45f) * side;
    float inner = number(layer, "innerRadius", 0.2f) * side;
    int tips = static_cast<int>(number(layer, "points", 5));
    if (tips < 2 || tips > 64)
      throw JsonError("sprite layer: a star needs 2 to 64 points");
    float start = number(layer, "rotation", 0.0f) * kDeg2Rad;
    for (int i = 0; i < tips * 2; ++i) {
      // The first tip points up; the rotation turns it clockwise.
      float angle = start + kPi * i / tips;
      // Even corners are tips and odd ones the notches between them, so 5 tips make 10 corners 36
      // degrees apart.
      float r = i % 2 == 0 ? outer : inner;
      // Sine for x and cosine for y put angle zero straight up and make it grow clockwise.
      poly.push_back({centre.x + r * std::sin(angle), centre.y + r * std::cos(angle)});
    }
  } else {
    throw JsonError("sprite layer: unknown shape \"" + kind + "\"");
  }
  Vec2 lo = poly.front(), hi = poly.front();
  for (Vec2 p : poly) {
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
  }
  return {[poly](Vec2 p) { return polygonCoverage(p, poly); }, flat, lo - Vec2{1, 1},
          hi + Vec2{1, 1}};
}

}  // namespace

Vec4 SpritePainter::border(const Json& description) {
  if (description["border"].isNull())
    return {};
  auto n = numbers(description["border"], 4, "border");
  return {n[0], n[1], n[2], n[3]};
}

std::shared_ptr<engine::Image> SpritePainter::paint(const Json& description) {
  auto size = numbers(description["size"], 2, "size");
  int w = static_cast<int>(size[0]);
  int h = static_cast<int>(size[1]);
  // Tested after the fractions are cut off, so 0.5 becomes 0 and is refused.
  if (w < 1 || h < 1 || w > kMaxSide || h > kMaxSide)
    throw JsonError("sprite: size must be 1 to " + std::to_string(kMaxSide) + " pixels a side");
  Json layers = description["layers"];
  if (!layers.isNull() && !layers.isArray())
    throw JsonError("sprite: \"layers\" must be an array");

  std::vector<Shape> shapes;
  for (std::size_t i = 0; i < layers.size(); ++i)
    shapes.push_back(shapeOf(layers.at(i), float(w), float(h)));

  auto image = std::make_shared<engine::Image>(w, h, Color::clear());
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      Vec2 p{x + 0.5f, y + 0.5f};  // y up from the bottom row
      Color c = Color::clear();
      for (const Shape& s : shapes) {
        // Skips the costlier coverage functions for pixels that the layer cannot touch.
        if (p.x < s.lo.x || p.y < s.lo.y || p.x > s.hi.x || p.y > s.hi.y)
          continue;
        float cover = s.coverage(p);
        if (cover > 0.0f)
          c = over(c, s.color(p), cover);
      }
      // In a picture 4 pixels high, y = 0 (the bottom) goes to row 3.
      image->setPixel(x, h - 1 - y, c);  // image rows run from the top
    }
  }
  return image;
}

}  // namespace engine::ui
