#pragma once

#include <memory>

#include "engine/json/Json.h"
#include "engine/math/Vec4.h"
#include "engine/render/Image.h"

namespace engine::ui {

// Paints a sprite picture from its description: a pixel size and layers drawn
// bottom to top with alpha blending.
//
//   { "size": [w, h], "layers": [ { "shape": ..., "color": [r, g, b, a], ... } ] }
//
// Positions and lengths are fractions: x and y of the picture's width and height
// from its lower-left corner, radii and widths of its shorter side.
//   solid                               the whole picture
//   roundedRect  rect [x0,y0,x1,y1], radius, width (optional: only a rim that wide)
//   gradient     rect, radius, width, from, to (colours), direction "vertical" | "horizontal"
//   circle       center [x,y], radius
//   ring         center, radius, width
//   polygon      points [[x,y], ...]
//   star         center, radius, innerRadius, points (count), rotation (degrees)
// An optional "border" [left, bottom, right, top] in pixels marks the edges that a
// sliced image keeps unstretched.
// Edges are anti-aliased. A damaged description throws JsonError naming the problem.
class SpritePainter {
 public:
  static std::shared_ptr<engine::Image> paint(const Json& description);
  // The optional "border": [left, bottom, right, top] in pixels, for sliced images.
  static Vec4 border(const Json& description);
};

}  // namespace engine::ui
