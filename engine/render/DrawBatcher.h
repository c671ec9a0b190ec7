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
  // Kept from frame to frame and filled again, so that a steady frame reuses the
  // lists of the last one instead of allocating them anew.
  struct Batches {
    std::vector<InstanceBatch> opaque;
    std::vector<InstanceBatch> transparent;
    // Emptied batches, their lists' room kept for the next fill.
    std::vector<InstanceBatch> spare;
    std::vector<std::pair<std::uint32_t, std::uint32_t>> ranges;
    std::vector<MeshRenderer*> inView;  // with a view: the renderers its frustum meets
    // (mesh, material) -> place of its batch, open addressing over a power of two.
    struct Slot {
      const Mesh* mesh = nullptr;
      const Material* material = nullptr;
      std::size_t index = 0;
    };
    std::vector<Slot> slots;
    std::size_t slotsUsed = 0;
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
  // The same into `out`, replacing what it held.
  static void build(const std::vector<MeshRenderer*>& renderers, const View* view, Batches& out);
};

}  // namespace engine
