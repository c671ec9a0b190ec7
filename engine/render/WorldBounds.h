#pragma once

#include "engine/core/TransformWatch.h"
#include "engine/render/Mesh.h"

namespace engine {

class Transform;

// A mesh renderer's bounding sphere in the world, kept from frame to frame and
// computed again only when its transform moved or its mesh's bounds changed:
// culling thousands of resting renderers then reads no transform at all.
class WorldBounds : public TransformWatch {
 public:
  struct Sphere {
    Vec3 center;
    float radius = 0.0f;
    float grow = 1.0f;  // the largest axis of the transform's scale
  };
  // The sphere of `local` (the mesh's bounds) placed by `transform`.
  const Sphere& of(const Transform& transform, const Mesh::Sphere& local);

 protected:
  void moved() override { stale_ = true; }

 private:
  Sphere world_;
  Mesh::Sphere local_;
  bool stale_ = true;
};

}  // namespace engine
