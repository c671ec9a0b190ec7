#pragma once

#include <memory>

#include "engine/json/Json.h"
#include "engine/math/Heightfield.h"
#include "engine/math/Vec2.h"
#include "engine/math/Vec3.h"
#include "engine/render/Mesh.h"

namespace engine {

// Meshes built from a few numbers, so that scenes and templates describe their
// geometry in text. Every shape is centred on its origin unless said otherwise.
class MeshFactory {
 public:
  static std::shared_ptr<Mesh> box(Vec3 size);
  static std::shared_ptr<Mesh> sphere(float radius, int segments = 24, int rings = 16);
  static std::shared_ptr<Mesh> cylinder(float radius, float height, int segments = 24);
  static std::shared_ptr<Mesh> cone(float radius, float height, int segments = 24);
  // Height includes the two half-sphere caps.
  static std::shared_ptr<Mesh> capsule(float radius, float height, int segments = 24);
  // In the x-z plane facing up, split into `divisions` squares per side.
  static std::shared_ptr<Mesh> plane(Vec2 size, int divisions = 1);
  // One vertex per height sample, coloured by height (grass, earth, rock).
  static std::shared_ptr<Mesh> terrain(const Heightfield& field);
  // A sword blade along +z from the origin: flat diamond section, pointed tip,
  // with a short cross guard and grip behind the origin.
  static std::shared_ptr<Mesh> blade(float length, float width, float thickness);

  // {"shape": "box"|"sphere"|"cylinder"|"cone"|"capsule"|"plane"|"terrain"|"blade", ...}
  // with the shape's numbers by name ("size", "radius", "height", "segments",
  // "length", "width", "thickness"; a terrain takes the Heightfield parameters).
  // Throws std::invalid_argument on an unknown shape.
  static std::shared_ptr<Mesh> fromJson(const Json& description);
  static Heightfield::Params heightfieldParams(const Json& description);
};

}  // namespace engine
