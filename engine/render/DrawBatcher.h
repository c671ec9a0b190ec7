#pragma once

#include <vector>

#include "engine/render/GraphicsDevice.h"

namespace engine {

class Frustum;
class MeshRenderer;

// Groups mesh renderers that share a mesh and a material, so that each group
// is one instanced draw; opaque groups first, then the transparent ones.
class DrawBatcher {
 public:
  struct Batches {
    std::vector<InstanceBatch> opaque;
    std::vector<InstanceBatch> transparent;
  };
  // With a frustum, renderers wholly outside it are left out.
  static Batches build(const std::vector<MeshRenderer*>& renderers,
                       const Frustum* visible = nullptr);
};

}  // namespace engine
