/*
 * Evaluates points on Bezier curves by collapsing neighbouring control points with Lerp until one
 * is left. The two-, three- and four-point overloads write that reduction out, the list overload
 * loops it, and the transform version gathers positions and hands them to the list one. No state
 * is kept between calls.
 */
#include "game/race/BezierCurve.h"

#include <stdexcept>

using engine::Vec3;

namespace Tarvel {

Vec3 BezierCurve::Bezier(Vec3 p0, Vec3 p1, float t) {
  return Lerp(p0, p1, t);
}

Vec3 BezierCurve::Bezier(Vec3 p0, Vec3 p1, Vec3 p2, float t) {
  return Lerp(Lerp(p0, p1, t), Lerp(p1, p2, t), t);
}

Vec3 BezierCurve::Bezier(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t) {
  Vec3 a = Lerp(p0, p1, t), b = Lerp(p1, p2, t), c = Lerp(p2, p3, t);
  return Lerp(Lerp(a, b, t), Lerp(b, c, t), t);
}

Vec3 BezierCurve::Bezier(float t, const std::vector<Vec3>& p) {
  if (p.empty())
    throw std::invalid_argument("a Bezier curve needs at least one point");
  // de Casteljau in place on a copy: each level is one point shorter.
  std::vector<Vec3> level = p;
  for (std::size_t n = level.size(); n > 1; --n) {
    // Going upwards lets one buffer serve: level[i + 1] still holds its old value when level[i] is
    // overwritten. Values 0, 10, 0 at t = 0.5 become 5, 5 and then 5.
    for (std::size_t i = 0; i + 1 < n; ++i)
      level[i] = Lerp(level[i], level[i + 1], t);
  }
  return level[0];
}

Vec3 BezierCurve::CustomBezierByTransforms(float t,
                                           const std::vector<engine::Ref<engine::Transform>>& p) {
  if (p.empty())
    throw std::invalid_argument("a Bezier curve needs at least one point");
  if (p.size() == 1)
    return p[0]->position();
  std::vector<Vec3> points;
  for (const auto& transform : p)
    points.push_back(transform->position());
  return Bezier(t, points);
}

}  // namespace Tarvel
