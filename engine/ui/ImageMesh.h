#pragma once

#include <array>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vec2.h"
#include "engine/math/Vec4.h"
#include "engine/render/Draw2D.h"

namespace engine::ui {

enum class FillMethod { Horizontal, Vertical, Radial360 };

// Where a fill starts. Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top.
// Radial360: 0 top, 1 right, 2 bottom, 3 left (clockwise from the top, so the
// default origin is the top).
struct FillSettings {
  FillMethod method = FillMethod::Horizontal;
  float amount = 1.0f;  // 0..1
  int origin = 0;
  bool clockwise = true;
};

// The triangles of an image: a quad, or the filled part of it. Corners are the
// rectangle's lower-left, upper-left, upper-right and lower-right in screen pixels.
class ImageMesh {
 public:
  using Corners = std::array<Vec2, 4>;

  static std::vector<Vertex2D> quad(const Corners& corners, const Rect& uv, Color color);
  static std::vector<Vertex2D> filled(const Corners& corners, const Rect& uv, Color color,
                                      const FillSettings& fill);
  // Nine parts: the corners keep their size, the edges stretch one way, the middle
  // both. `size` is the rectangle in the same units as `border` (left, bottom, right,
  // top); borders wider than the rectangle shrink to fit.
  static std::vector<Vertex2D> sliced(const Corners& corners, const Rect& uv, Color color,
                                      Vec2 size, Vec4 border, Vec2 textureSize);
  // The part of the corners' quad that keeps a picture of `aspect` (width / height)
  // undistorted, centred.
  static Corners fitAspect(const Corners& corners, float aspect);
  // Whether the corners make an upright rectangle (unturned, unmirrored) that
  // holds all of `area`.
  static bool holds(const Corners& corners, const Rect& area);
};

}  // namespace engine::ui
