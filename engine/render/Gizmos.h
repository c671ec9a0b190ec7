#pragma once

#include "engine/math/Color.h"
#include "engine/math/Mat4.h"
#include "engine/math/Vec3.h"

namespace engine {

// Editor aids drawn as debug lines while they are switched on (the game's
// --gizmos option): components draw them every frame through the current matrix
// (object space to world) in the current colour.
class Gizmos {
 public:
  static bool enabled();
  static void setEnabled(bool on);
  static const Mat4& matrix();
  static void setMatrix(const Mat4& toWorld);
  static Color color();
  static void setColor(Color color);

  static void drawLine(Vec3 from, Vec3 to);
  static void drawWireCube(Vec3 center, Vec3 size);
};

}  // namespace engine
