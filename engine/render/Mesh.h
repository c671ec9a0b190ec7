#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vec2.h"
#include "engine/math/Vec3.h"

namespace engine {

// Triangle geometry in object space. Renderers upload it on first use and again
// when its version changes; the id names it in caches and instancing batches.
class Mesh {
 public:
  Mesh() : id_(nextId()) {}

  std::vector<Vec3> positions;
  std::vector<Vec3> normals;           // one per position
  std::vector<Vec2> uvs;               // one per position
  std::vector<Color> colors;           // one per position; white where absent
  std::vector<std::uint32_t> indices;  // three per triangle, clockwise seen from outside

  std::uint64_t id() const { return id_; }
  std::uint64_t version() const { return version_; }
  // Call after editing the arrays so that renderers upload them again.
  void markChanged() { ++version_; }
  std::size_t triangleCount() const { return indices.size() / 3; }
  // Fills normals from the triangles (smooth, area weighted).
  void recalculateNormals();
  // A sphere around every position, recomputed after markChanged().
  struct Sphere {
    Vec3 center;
    float radius = 0.0f;
  };
  const Sphere& bounds() const;

  // Pieces of a large mesh (terrain) that are culled one by one: ranges of
  // `indices` with their own bounds. Empty: the mesh is one piece.
  struct Part {
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
    Sphere bounds;
  };
  std::vector<Part> parts;
  // A version with fewer triangles, drawn where the object covers only a few
  // pixels; none for meshes that are already coarse.
  std::shared_ptr<const Mesh> coarse;

 private:
  static std::uint64_t nextId() {
    static std::atomic<std::uint64_t> counter{1};
    return counter++;
  }
  std::uint64_t id_;
  std::uint64_t version_ = 1;
  mutable Sphere bounds_;
  mutable std::uint64_t boundsVersion_ = 0;
};

}  // namespace engine
