/*
 * Keeps one shared matrix, colour and switch, and passes lines to DebugDraw in world space. The
 * draw calls do not look at the switch, so callers ask enabled() themselves.
 */
#include "engine/render/Gizmos.h"

#include "engine/render/DebugDraw.h"

namespace engine {

namespace {

struct State {
  bool enabled = false;
  Mat4 matrix;
  Color color = Color::white();
};

// Built on first use, so it is ready even for calls made during static initialisation.
State& state() {
  static State s;
  return s;
}

}  // namespace

bool Gizmos::enabled() {
  return state().enabled;
}

void Gizmos::setEnabled(bool on) {
  state().enabled = on;
}

const Mat4& Gizmos::matrix() {
  return state().matrix;
}

void Gizmos::setMatrix(const Mat4& toWorld) {
  state().matrix = toWorld;
}

Color Gizmos::color() {
  return state().color;
}

void Gizmos::setColor(Color color) {
  state().color = color;
}

void Gizmos::drawLine(Vec3 from, Vec3 to) {
  const Mat4& m = state().matrix;
  DebugDraw::line(m.transformPoint(from), m.transformPoint(to), state().color);
}

void Gizmos::drawWireCube(Vec3 center, Vec3 size) {
  // Corners stay in object space; drawLine applies the matrix, so a rotated matrix turns the box.
  Vec3 h = size * 0.5f;
  auto corner = [&](int i) {
    return Vec3{center.x + ((i & 1) ? h.x : -h.x), center.y + ((i & 2) ? h.y : -h.y),
                center.z + ((i & 4) ? h.z : -h.z)};
  };
  // The twelve edges join corners that differ in one axis.
  for (int i = 0; i < 8; ++i) {
    // Takes the values 1, 2 and 4, one bit per axis.
    for (int axis = 1; axis < 8; axis <<= 1) {
      if (!(i & axis))
        drawLine(corner(i), corner(i | axis));
    }
  }
}

}  // namespace engine
