#include "engine/render/DrawBatcher.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Frustum.h"
#include "engine/render/MeshRenderer.h"

namespace engine {

namespace {

std::vector<std::pair<std::uint32_t, std::uint32_t>> visibleParts(const Mesh& mesh,
                                                                  const Mat4& toWorld, float grow,
                                                                  const Frustum& frustum) {
  std::vector<std::pair<std::uint32_t, std::uint32_t>> ranges;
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
  return ranges;
}

}  // namespace

DrawBatcher::Batches DrawBatcher::build(const std::vector<MeshRenderer*>& renderers,
                                        const View* view) {
  Batches out;
  // Key by (mesh, material) in first-seen order, so the draw order is stable.
  std::map<std::pair<const Mesh*, const Material*>, std::pair<bool, std::size_t>> index;
  for (MeshRenderer* r : renderers) {
    const Mesh* mesh = r->mesh().get();
    const Material* material = r->sharedMaterial().get();
    if (!mesh || mesh->indices.empty() || !r->isActiveAndEnabled())
      continue;
    Mat4 toWorld = r->transform().localToWorldMatrix();
    bool transparent = material->transparent();
    auto& list = transparent ? out.transparent : out.opaque;
    if (view && view->frustum) {
      const Mesh::Sphere& b = mesh->bounds();
      Vec3 scale = r->transform().lossyScale();
      float grow = std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)});
      Vec3 center = toWorld.transformPoint(b.center);
      float radius = b.radius * grow;
      if (!view->frustum->intersectsSphere(center, radius))
        continue;
      if (!mesh->parts.empty()) {
        // A mesh in parts is its own draw with only the parts in view.
        auto ranges = visibleParts(*mesh, toWorld, grow, *view->frustum);
        if (!ranges.empty())
          list.push_back({mesh, material, {toWorld}, std::move(ranges)});
        continue;
      }
      float distance = std::max(0.001f, Vec3::distance(center, view->eye));
      if (mesh->coarse && radius * view->pixelsPerUnit / distance < kCoarseBelowPixels)
        mesh = mesh->coarse.get();
    }
    auto key = std::make_pair(mesh, material);
    auto it = index.find(key);
    if (it == index.end()) {
      list.push_back({mesh, material, {}, {}});
      it = index.emplace(key, std::make_pair(transparent, list.size() - 1)).first;
    }
    list[it->second.second].transforms.push_back(toWorld);
  }
  return out;
}

}  // namespace engine
