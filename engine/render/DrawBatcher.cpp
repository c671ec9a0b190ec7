#include "engine/render/DrawBatcher.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Frustum.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/WorldBounds.h"

namespace engine {

namespace {

using Batches = DrawBatcher::Batches;
using Ranges = std::vector<std::pair<std::uint32_t, std::uint32_t>>;

void visibleParts(const Mesh& mesh, const Mat4& toWorld, float grow, const Frustum& frustum,
                  Ranges& ranges) {
  ranges.clear();
  for (const Mesh::Part& part : mesh.parts) {
    if (!frustum.intersectsSphere(toWorld.transformPoint(part.bounds.center),
                                  part.bounds.radius * grow))
      continue;
    // Neighbouring parts are joined into one draw.
    if (!ranges.empty() && ranges.back().first + ranges.back().second == part.firstIndex)
      ranges.back().second += part.indexCount;
    else
      ranges.emplace_back(part.firstIndex, part.indexCount);
  }
}

void retire(std::vector<InstanceBatch>& batches, std::vector<InstanceBatch>& spare) {
  for (InstanceBatch& b : batches)
    spare.push_back(std::move(b));
  batches.clear();
}

InstanceBatch& open(std::vector<InstanceBatch>& list, std::vector<InstanceBatch>& spare,
                    const Mesh* mesh, const Material* material) {
  if (spare.empty()) {
    list.emplace_back();
  } else {
    list.push_back(std::move(spare.back()));
    spare.pop_back();
  }
  InstanceBatch& b = list.back();
  b.mesh = mesh;
  b.material = material;
  b.transforms.clear();
  b.ranges.clear();
  return b;
}

std::size_t slotOf(const DrawBatcher::Batches& out, const Mesh* mesh, const Material* material) {
  auto h = reinterpret_cast<std::uintptr_t>(mesh) * 0x9E3779B97F4A7C15ull ^
           reinterpret_cast<std::uintptr_t>(material) * 0xC2B2AE3D27D4EB4Full;
  std::size_t mask = out.slots.size() - 1;
  std::size_t i = static_cast<std::size_t>(h ^ (h >> 29)) & mask;
  while (out.slots[i].mesh && (out.slots[i].mesh != mesh || out.slots[i].material != material))
    i = (i + 1) & mask;
  return i;
}

void clearSlots(DrawBatcher::Batches& out, std::size_t size) {
  out.slots.assign(size, {});
  out.slotsUsed = 0;
}

void remember(DrawBatcher::Batches& out, const Mesh* mesh, const Material* material,
              std::size_t index) {
  Batches::Slot& slot = out.slots[slotOf(out, mesh, material)];
  slot = {mesh, material, index};
  ++out.slotsUsed;
}

// Keeps the table at most half full, so that a probe ends soon.
void makeRoom(DrawBatcher::Batches& out) {
  if ((out.slotsUsed + 1) * 2 <= out.slots.size())
    return;
  clearSlots(out, std::max<std::size_t>(64, out.slots.size() * 2));
  for (auto* list : {&out.opaque, &out.transparent}) {
    for (std::size_t i = 0; i < list->size(); ++i) {
      const InstanceBatch& b = (*list)[i];
      if (b.ranges.empty())
        remember(out, b.mesh, b.material, i);
    }
  }
}

// The batch of (mesh, material) in `list`, opened after the last one when it is
// new, so that the draw order is the order in which renderers were first seen.
InstanceBatch& batchFor(DrawBatcher::Batches& out, std::vector<InstanceBatch>& list,
                        const Mesh* mesh, const Material* material) {
  makeRoom(out);
  const Batches::Slot& slot = out.slots[slotOf(out, mesh, material)];
  if (slot.mesh)
    return list[slot.index];
  InstanceBatch& b = open(list, out.spare, mesh, material);
  remember(out, mesh, material, list.size() - 1);
  return b;
}

// The renderers whose kept bounds meet the frustum, in their order. Most of a map
// lies out of view, and this reads only the renderers themselves, not their objects.
void keepInView(const std::vector<MeshRenderer*>& renderers, const Frustum& frustum,
                std::vector<MeshRenderer*>& inView) {
  inView.clear();
  const std::size_t count = renderers.size();
  for (std::size_t i = 0; i < count; ++i) {
    // The bounds lie past the renderer's first lines: ask for all of it ahead.
    if (i + 8 < count) {
      const char* ahead = reinterpret_cast<const char*>(renderers[i + 8]);
      for (std::size_t line = 0; line < sizeof(MeshRenderer); line += 64)
        __builtin_prefetch(ahead + line);
    }
    MeshRenderer* r = renderers[i];
    const Mesh* mesh = r->mesh().get();
    if (!mesh || mesh->indices.empty())
      continue;
    const WorldBounds::Sphere& bounds = r->worldBounds().of(r->transform(), mesh->bounds());
    if (frustum.intersectsSphere(bounds.center, bounds.radius))
      inView.push_back(r);
  }
}

}  // namespace

DrawBatcher::Batches DrawBatcher::build(const std::vector<MeshRenderer*>& renderers,
                                        const View* view) {
  Batches out;
  build(renderers, view, out);
  return out;
}

void DrawBatcher::build(const std::vector<MeshRenderer*>& renderers, const View* view,
                        Batches& out) {
  retire(out.opaque, out.spare);
  retire(out.transparent, out.spare);
  std::fill(out.slots.begin(), out.slots.end(), Batches::Slot{});
  out.slotsUsed = 0;
  const Frustum* frustum = view ? view->frustum : nullptr;
  if (frustum)
    keepInView(renderers, *frustum, out.inView);
  const std::vector<MeshRenderer*>& drawn = frustum ? out.inView : renderers;
  const std::size_t count = drawn.size();
  for (std::size_t i = 0; i < count; ++i) {
    // The loop waits on memory, one object after another: ask for them ahead.
    if (i + 4 < count) {
      const char* ahead = reinterpret_cast<const char*>(&drawn[i + 4]->transform());
      __builtin_prefetch(ahead - 16);  // the object's flags
      __builtin_prefetch(ahead + 48);
      __builtin_prefetch(ahead + 112);
    }
    MeshRenderer* r = drawn[i];
    const Mesh* mesh = r->mesh().get();
    const Material* material = r->sharedMaterial().get();
    if (!mesh || mesh->indices.empty() || !r->isActiveAndEnabled())
      continue;
    const Transform& transform = r->transform();
    const Mat4& toWorld = transform.localToWorldMatrix();
    bool transparent = material->transparent();
    auto& list = transparent ? out.transparent : out.opaque;
    if (frustum) {
      const WorldBounds::Sphere& bounds = r->worldBounds().of(transform, mesh->bounds());
      if (!mesh->parts.empty()) {
        // A mesh in parts is its own draw with only the parts in view.
        visibleParts(*mesh, toWorld, bounds.grow, *frustum, out.ranges);
        if (!out.ranges.empty()) {
          InstanceBatch& own = open(list, out.spare, mesh, material);
          own.transforms.push_back(toWorld);
          own.ranges.swap(out.ranges);
        }
        continue;
      }
      float distance = std::max(0.001f, Vec3::distance(bounds.center, view->eye));
      if (mesh->coarse && bounds.radius * view->pixelsPerUnit / distance < kCoarseBelowPixels)
        mesh = mesh->coarse.get();
    }
    batchFor(out, list, mesh, material).transforms.push_back(toWorld);
  }
}

}  // namespace engine
