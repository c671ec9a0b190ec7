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
  // What the camera sees: renderers (and mesh parts) wholly outside the frustum
  // are left out, and small ones drawn with their mesh's coarse version.
  struct View {
    const Frustum* frustum = nullptr;
    Vec3 eye;
    float pixelsPerUnit = 0.0f;  // on screen, for an object one unit away
  };
  // Below this projected radius, in pixels, the coarse mesh is drawn.
  static constexpr float kCoarseBelowPixels = 10.0f;
  static Batches build(const std::vector<MeshRenderer*>& renderers, const View* view = nullptr);
};

}  // namespace engine
