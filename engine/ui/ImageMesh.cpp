/*
 * Builds triangle lists for a picture inside a four-cornered quad, which may be rotated. Shapes
 * are laid out in unit coordinates, and UnitMap turns each point into a position, texture
 * coordinate and colour. Corners run lower-left, upper-left, upper-right, lower-right, and the
 * code relies on that order throughout.
 */
#include "engine/ui/ImageMesh.h"

#include <algorithm>
#include <cmath>

#include "engine/math/MathUtil.h"

namespace engine::ui {

namespace {

// The quad as an affine map of unit coordinates: (0,0) lower-left, (1,1) upper-right.
struct UnitMap {
  // Held by reference, so a map must not outlive the corners and uv it was made from.
  const ImageMesh::Corners& corners;
  const Rect& uv;
  Color color;

  Vertex2D at(Vec2 u) const {
    Vec2 across = corners[3] - corners[0];
    Vec2 up = corners[1] - corners[0];
    Vertex2D v;
    // The upper-right corner is never read: it follows from the other three, which assumes a
    // parallelogram.
    v.position = corners[0] + across * u.x + up * u.y;
    v.uv = {uv.x + uv.width * u.x, uv.y + uv.height * u.y};
    v.color = color;
    return v;
  }
  void triangle(std::vector<Vertex2D>& out, Vec2 a, Vec2 b, Vec2 c) const {
    out.push_back(at(a));
    out.push_back(at(b));
    out.push_back(at(c));
  }
  void box(std::vector<Vertex2D>& out, Vec2 lo, Vec2 hi) const {
    // Both triangles share the lo-hi diagonal and wind the same way.
    triangle(out, lo, {lo.x, hi.y}, hi);
    triangle(out, lo, hi, {hi.x, lo.y});
  }
  // A box whose texture coordinates are given rather than following the position.
  void box(std::vector<Vertex2D>& out, Vec2 lo, Vec2 hi, Vec2 uvLo, Vec2 uvHi) const {
    Vertex2D v[4] = {at(lo), at({lo.x, hi.y}), at(hi), at({hi.x, lo.y})};
    v[0].uv = uvLo;
    v[1].uv = {uvLo.x, uvHi.y};
    v[2].uv = uvHi;
    v[3].uv = {uvHi.x, uvLo.y};
    for (int i : {0, 1, 2, 0, 2, 3})
      out.push_back(v[i]);
  }
};

// The split points along one axis, as fractions of the rectangle and of the sprite.
struct Splits {
  float at[4];
  float uv[4];
};

// Example: length 200, borders 20 and 30, texture length 100 and uv 0 to 1 give positions 0, 0.1,
// 0.85, 1 and uv 0, 0.2, 0.7, 1.
Splits split(float length, float lowBorder, float highBorder, float uvStart, float uvLength,
             float textureLength) {
  float lo = std::max(lowBorder, 0.0f);
  float hi = std::max(highBorder, 0.0f);
  // Borders that do not fit shrink in proportion: 20 and 40 in a length of 30 become 10 and 20,
  // leaving no middle. Their uv is not shrunk, so the whole border is squeezed in.
  float shrink = lo + hi > length && lo + hi > 0 ? length / (lo + hi) : 1.0f;
  float a = length > 0 ? lo * shrink / length : 0.0f;
  float b = length > 0 ? 1.0f - hi * shrink / length : 1.0f;
  float uvLo = textureLength > 0 ? lo / textureLength : 0.0f;
  float uvHi = textureLength > 0 ? hi / textureLength : 0.0f;
  return {{0.0f, a, b, 1.0f},
          {uvStart, uvStart + uvLo, uvStart + uvLength - uvHi, uvStart + uvLength}};
}

// Where a ray from the centre at `degrees` (clockwise from up) leaves the unit square.
Vec2 edgePoint(float degrees) {
  float dx = std::sin(degrees * kDeg2Rad);
  float dy = std::cos(degrees * kDeg2Rad);
  // Scales the larger component to 0.5, which puts the point on the square's edge; 45 degrees
  // gives (1, 1). Sine and cosine are never both near zero, so the division holds.
  float t = 0.5f / std::max(std::fabs(dx), std::fabs(dy));
  return {0.5f + dx * t, 0.5f + dy * t};
}

void radial(std::vector<Vertex2D>& out, const UnitMap& map, const FillSettings& fill) {
  // The mask wraps the origin to four quarter turns from the top: 1 starts at the right, and 5
  // does too.
  float start = 90.0f * (fill.origin & 3);
  float sweep = 360.0f * fill.amount * (fill.clockwise ? 1.0f : -1.0f);
  float end = start + sweep;
  // The boundary points of the swept part: its two ends and the corners between,
  // which lie at 45 + 90k degrees.
  std::vector<Vec2> rim{edgePoint(start)};
  if (fill.clockwise) {
    // Starts at the first corner strictly past the start. From 0 with amount 0.5 the rim is 0, 45,
    // 135, 180, giving three triangles; without the corners the fan would cut them off.
    for (float a = std::floor((start - 45.0f) / 90.0f + 1.0f) * 90.0f + 45.0f; a < end; a += 90.0f)
      rim.push_back(edgePoint(a));
  } else {
    for (float a = std::ceil((start - 45.0f) / 90.0f - 1.0f) * 90.0f + 45.0f; a > end; a -= 90.0f)
      rim.push_back(edgePoint(a));
  }
  rim.push_back(edgePoint(end));
  Vec2 centre{0.5f, 0.5f};
  for (std::size_t i = 0; i + 1 < rim.size(); ++i)
    map.triangle(out, centre, rim[i], rim[i + 1]);
}

}  // namespace

std::vector<Vertex2D> ImageMesh::quad(const Corners& corners, const Rect& uv, Color color) {
  std::vector<Vertex2D> out;
  UnitMap{corners, uv, color}.box(out, {0, 0}, {1, 1});
  return out;
}

std::vector<Vertex2D> ImageMesh::filled(const Corners& corners, const Rect& uv, Color color,
                                        const FillSettings& fill) {
  std::vector<Vertex2D> out;
  float amount = clamp01(fill.amount);
  if (amount <= 0.0f)
    return out;
  UnitMap map{corners, uv, color};
  switch (fill.method) {
    case FillMethod::Horizontal:
      // Origin 1 fills from the far side: amount 0.25 covers x from 0.75 to 1. Other values fill
      // from the near side. Texture coordinates follow the position, so the picture is revealed,
      // not squeezed.
      if (fill.origin == 1)
        map.box(out, {1.0f - amount, 0}, {1, 1});
      else
        map.box(out, {0, 0}, {amount, 1});
      break;
    case FillMethod::Vertical:
      if (fill.origin == 1)
        map.box(out, {0, 1.0f - amount}, {1, 1});
      else
        map.box(out, {0, 0}, {1, amount});
      break;
    case FillMethod::Radial360: {
      FillSettings clamped = fill;
      clamped.amount = amount;
      radial(out, map, clamped);
      break;
    }
  }
  return out;
}

std::vector<Vertex2D> ImageMesh::sliced(const Corners& corners, const Rect& uv, Color color,
                                        Vec2 size, Vec4 border, Vec2 textureSize) {
  std::vector<Vertex2D> out;
  UnitMap map{corners, uv, color};
  // Border x and z are the left and right widths, y and w the bottom and top.
  Splits xs = split(size.x, border.x, border.z, uv.x, uv.width, textureSize.x);
  Splits ys = split(size.y, border.y, border.w, uv.y, uv.height, textureSize.y);
  for (int row = 0; row < 3; ++row) {
    for (int col = 0; col < 3; ++col) {
      // A zero border or a squeezed-out middle has no area, so its cell is skipped.
      if (xs.at[col + 1] <= xs.at[col] || ys.at[row + 1] <= ys.at[row])
        continue;
      map.box(out, {xs.at[col], ys.at[row]}, {xs.at[col + 1], ys.at[row + 1]},
              {xs.uv[col], ys.uv[row]}, {xs.uv[col + 1], ys.uv[row + 1]});
    }
  }
  return out;
}

ImageMesh::Corners ImageMesh::fitAspect(const Corners& corners, float aspect) {
  Vec2 across = corners[3] - corners[0];
  Vec2 up = corners[1] - corners[0];
  float w = across.length();
  float h = up.length();
  // A degenerate quad or aspect would divide by zero below, so the corners come back unchanged.
  if (aspect <= 0.0f || w <= 0.0f || h <= 0.0f)
    return corners;
  Vec2 lo{0, 0}, hi{1, 1};
  if (w / h > aspect) {
    // Too wide: a 200 by 100 quad with aspect 1 keeps half its width, from 0.25 to 0.75, centred.
    float keep = aspect * h / w;
    lo.x = (1.0f - keep) * 0.5f;
    hi.x = lo.x + keep;
  } else {
    float keep = w / aspect / h;
    lo.y = (1.0f - keep) * 0.5f;
    hi.y = lo.y + keep;
  }
  // Built from the quad's own edges, so a rotated picture stays rotated.
  auto at = [&](float x, float y) { return corners[0] + across * x + up * y; };
  return {at(lo.x, lo.y), at(lo.x, hi.y), at(hi.x, hi.y), at(hi.x, lo.y)};
}

bool ImageMesh::holds(const Corners& corners, const Rect& area) {
  // A hundredth of a pixel: layout arithmetic, never a pixel's centre.
  const float slack = 0.01f;
  auto same = [&](float a, float b) { return std::fabs(a - b) <= slack; };
  const Vec2 lowerLeft = corners[0], upperLeft = corners[1], upperRight = corners[2],
             lowerRight = corners[3];
  // A tilted quad is refused even if it would cover the area, because the comparison below looks
  // only at two opposite corners.
  bool upright = same(lowerLeft.x, upperLeft.x) && same(lowerRight.x, upperRight.x) &&
                 same(lowerLeft.y, lowerRight.y) && same(upperLeft.y, upperRight.y);
  return upright && lowerLeft.x <= area.x + slack && lowerLeft.y <= area.y + slack &&
         upperRight.x >= area.xMax() - slack && upperRight.y >= area.yMax() - slack;
}

}  // namespace engine::ui
