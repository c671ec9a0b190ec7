#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vec3.h"
#include "engine/render/Draw2D.h"
#include "engine/render/GraphicsDevice.h"

namespace engine {

// Immediate-mode debug drawing: call it every frame you want something shown;
// everything is drawn on top of that frame and then forgotten.
class DebugDraw {
 public:
  struct Label {
    std::string text;
    Rect box;  // pixels from the lower-left corner
    TextStyle style;
  };

  static void label(const std::string& text, const Rect& box, const TextStyle& style = {});
  static void line(Vec3 from, Vec3 to, Color color = Color::white());
  static void wireCube(Vec3 center, Vec3 size, Color color = Color::white());

  static std::span<const Label> labels();
  static const std::vector<DynamicVertex>& lines();
  static void clear();
};

}  // namespace engine
