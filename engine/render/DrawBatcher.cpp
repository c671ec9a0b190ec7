#include "engine/render/DrawBatcher.h"

#include <map>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshRenderer.h"

namespace engine {

DrawBatcher::Batches DrawBatcher::build(const std::vector<MeshRenderer*>& renderers) {
  Batches out;
  // Key by (mesh, material) in first-seen order, so the draw order is stable.
  std::map<std::pair<const Mesh*, const Material*>, std::pair<bool, std::size_t>> index;
  for (MeshRenderer* r : renderers) {
    const Mesh* mesh = r->mesh().get();
    const Material* material = r->sharedMaterial().get();
    if (!mesh || mesh->indices.empty() || !r->isActiveAndEnabled())
      continue;
    auto key = std::make_pair(mesh, material);
    auto it = index.find(key);
    if (it == index.end()) {
      bool transparent = material->transparent();
      auto& list = transparent ? out.transparent : out.opaque;
      list.push_back({mesh, material, {}});
      it = index.emplace(key, std::make_pair(transparent, list.size() - 1)).first;
    }
    auto& list = it->second.first ? out.transparent : out.opaque;
    list[it->second.second].transforms.push_back(r->transform().localToWorldMatrix());
  }
  return out;
}

}  // namespace engine
