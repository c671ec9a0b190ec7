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

DrawBatcher::Batches DrawBatcher::build(const std::vector<MeshRenderer*>& renderers,
                                        const Frustum* visible) {
  Batches out;
  // Key by (mesh, material) in first-seen order, so the draw order is stable.
  std::map<std::pair<const Mesh*, const Material*>, std::pair<bool, std::size_t>> index;
  for (MeshRenderer* r : renderers) {
    const Mesh* mesh = r->mesh().get();
    const Material* material = r->sharedMaterial().get();
    if (!mesh || mesh->indices.empty() || !r->isActiveAndEnabled())
      continue;
    Mat4 toWorld = r->transform().localToWorldMatrix();
    if (visible) {
      const Mesh::Sphere& b = mesh->bounds();
      Vec3 scale = r->transform().lossyScale();
      float grow = std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)});
      if (!visible->intersectsSphere(toWorld.transformPoint(b.center), b.radius * grow))
        continue;
    }
    auto key = std::make_pair(mesh, material);
    auto it = index.find(key);
    if (it == index.end()) {
      bool transparent = material->transparent();
      auto& list = transparent ? out.transparent : out.opaque;
      list.push_back({mesh, material, {}});
      it = index.emplace(key, std::make_pair(transparent, list.size() - 1)).first;
    }
    auto& list = it->second.first ? out.transparent : out.opaque;
    list[it->second.second].transforms.push_back(toWorld);
  }
  return out;
}

}  // namespace engine
