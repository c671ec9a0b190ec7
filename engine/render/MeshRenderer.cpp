#include "engine/render/MeshRenderer.h"

#include <algorithm>
#include <map>

#include "engine/assets/Fields.h"
#include "engine/render/LiveList.h"
#include "engine/render/MeshFactory.h"

namespace engine {

namespace {

std::shared_ptr<Mesh> sharedByText(const Json& description);

std::shared_ptr<Mesh> sharedByDescription(const Json& description) {
  // Copies of one template share its description node: a pointer lookup finds them
  // without writing the description out. The entry holds the node's document, so
  // its address cannot be reused while the entry lives.
  struct Seen {
    Json node;
    std::weak_ptr<Mesh> made;
  };
  static std::map<const void*, Seen> byNode;
  auto seen = byNode.find(description.identity());
  if (seen != byNode.end()) {
    if (auto existing = seen->second.made.lock())
      return existing;
  }
  auto made = sharedByText(description);
  // Entries whose shared result died (a scene unloaded) only pin documents: drop them.
  static std::size_t pruneAt = 64;
  if (byNode.size() >= pruneAt) {
    std::erase_if(byNode, [](const auto& entry) { return entry.second.made.expired(); });
    pruneAt = std::max<std::size_t>(64, byNode.size() * 2);
  }
  byNode[description.identity()] = Seen{description, made};
  return made;
}

std::shared_ptr<Mesh> sharedByText(const Json& description) {
  static std::map<std::string, std::weak_ptr<Mesh>> cache;
  std::string key = description.dump();
  if (auto existing = cache[key].lock())
    return existing;
  auto made = MeshFactory::fromJson(description);
  cache[key] = made;
  return made;
}

}  // namespace

void MeshRenderer::setMesh(std::shared_ptr<Mesh> mesh) {
  mesh_ = std::move(mesh);
  meshDescription_ = Json();
}

void MeshRenderer::serialize(Fields& fields) {
  if (fields.reading()) {
    Json description;
    fields.field("mesh", description);
    if (description.isObject()) {
      mesh_ = sharedByDescription(description);
      meshDescription_ = description;
    }
  } else {
    Json description = meshDescription_;
    fields.field("mesh", description);
  }
  fields.field("castsShadow", castsShadow);
  serializeMaterial(fields);
}

void MeshRenderer::onEnable() {
  LiveList<MeshRenderer>::add(this);
}

void MeshRenderer::onDisable() {
  LiveList<MeshRenderer>::remove(this);
}

}  // namespace engine
