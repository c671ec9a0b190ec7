#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vec3.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/ParticleSystem.h"

namespace engine {

// Triangles rebuilt every frame for the camera: line ribbons and particle quads.
class DynamicGeometry {
 public:
  // A strip of `width` along the points, turned to face the eye at each point.
  static void appendRibbon(std::vector<DynamicVertex>& out, const std::vector<Vec3>& points,
                           bool loop, float width, Color color, Vec3 eye);
  // One quad per particle facing the camera plane; `share` (0..1) of them.
  static void appendBillboards(std::vector<DynamicVertex>& out,
                               const std::vector<ParticleSystem::Particle>& particles,
                               Vec3 cameraRight, Vec3 cameraUp, Color tint, float share);
  // Twelve edges of an axis-aligned box as line pairs.
  static void appendWireCube(std::vector<DynamicVertex>& out, Vec3 center, Vec3 size, Color color);
};

}  // namespace engine
