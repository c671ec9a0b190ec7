/*
 * Appends vertices for ribbons, particles and box outlines to a list the caller owns, and never
 * clears it, so several shapes can share one list. Ribbons and billboards go through quad() and
 * come out as triangles, while the wire cube gives line pairs, so the two kinds need separate
 * draws.
 */
#include "engine/render/DynamicGeometry.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// The corners must run around the edge in order, as the cut goes from a to c.
void quad(std::vector<DynamicVertex>& out, const DynamicVertex& a, const DynamicVertex& b,
          const DynamicVertex& c, const DynamicVertex& d) {
  out.insert(out.end(), {a, b, c, a, c, d});
}

}  // namespace

void DynamicGeometry::appendRibbon(std::vector<DynamicVertex>& out, const std::vector<Vec3>& input,
                                   bool loop, float width, Color color, Vec3 eye) {
  // Copied so that a loop can be closed by repeating its first point.
  std::vector<Vec3> points = input;
  if (loop && points.size() > 2)
    points.push_back(points.front());
  if (points.size() < 2)
    return;
  float half = width * 0.5f;
  std::vector<Vec3> sides(points.size());
  for (std::size_t i = 0; i < points.size(); ++i) {
    Vec3 along = points[std::min(i + 1, points.size() - 1)] - points[i > 0 ? i - 1 : 0];
    // The side is square to both the path and the line to the eye. Where the path points straight
    // at the eye that product vanishes, and world up stands in.
    Vec3 side = Vec3::cross(along, eye - points[i]).normalized();
    if (side.sqrLength() == 0.0f)
      side = Vec3::cross(along, Vec3::up()).normalized();
    sides[i] = side * half;
  }
  float v = 0.0f;
  for (std::size_t i = 0; i + 1 < points.size(); ++i) {
    // The v coordinate grows with length: segments of 3 and 2 units give 0, 3, 5.
    float next = v + Vec3::distance(points[i], points[i + 1]);
    quad(out, {points[i] - sides[i], {0, v}, color}, {points[i] + sides[i], {1, v}, color},
         {points[i + 1] + sides[i + 1], {1, next}, color},
         {points[i + 1] - sides[i + 1], {0, next}, color});
    v = next;
  }
}

void DynamicGeometry::appendBillboards(std::vector<DynamicVertex>& out,
                                       const std::vector<ParticleSystem::Particle>& particles,
                                       Vec3 right, Vec3 up, Color tint, float share) {
  // Rounded up, so 10 particles at a share of 0.25 give 3.
  auto count =
      static_cast<std::size_t>(std::ceil(particles.size() * std::clamp(share, 0.0f, 1.0f)));
  for (std::size_t i = 0; i < count; ++i) {
    const auto& p = particles[i];
    float fade = 1.0f - std::clamp(p.age / p.lifetime, 0.0f, 1.0f);
    Color c = p.color * tint;
    c.a *= fade;
    Vec3 r = right * (p.size * 0.5f);
    Vec3 u = up * (p.size * 0.5f);
    quad(out, {p.position - r - u, {0, 0}, c}, {p.position + r - u, {1, 0}, c},
         {p.position + r + u, {1, 1}, c}, {p.position - r + u, {0, 1}, c});
  }
}

void DynamicGeometry::appendWireCube(std::vector<DynamicVertex>& out, Vec3 center, Vec3 size,
                                     Color color) {
  Vec3 h = size * 0.5f;
  auto corner = [&](int i) {
    return center + Vec3{(i & 1) ? h.x : -h.x, (i & 2) ? h.y : -h.y, (i & 4) ? h.z : -h.z};
  };
  for (int i = 0; i < 8; ++i) {
    for (int bit : {1, 2, 4}) {
      // Only the corner lacking the bit starts an edge, so each edge comes once.
      if (!(i & bit)) {
        out.push_back({corner(i), {}, color});
        out.push_back({corner(i | bit), {}, color});
      }
    }
  }
}

}  // namespace engine
