#include "engine/render/Renderer.h"

#include <algorithm>
#include <map>

#include "engine/assets/Fields.h"

namespace engine {

namespace {

std::shared_ptr<Material> sharedByText(const Json& description);

std::shared_ptr<Material> sharedByDescription(const Json& description) {
  // Copies of one template share its description node: a pointer lookup finds them
  // without writing the description out. The entry holds the node's document, so
  // its address cannot be reused while the entry lives.
  struct Seen {
    Json node;
    std::weak_ptr<Material> made;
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

std::shared_ptr<Material> sharedByText(const Json& description) {
  static std::map<std::string, std::weak_ptr<Material>> cache;
  std::string key = description.dump();
  if (auto existing = cache[key].lock())
    return existing;
  auto made = Material::fromJson(description);
  cache[key] = made;
  return made;
}

}  // namespace

void Renderer::setSharedMaterial(std::shared_ptr<Material> material) {
  material_ = material ? std::move(material) : std::make_shared<Material>();
  materialDescription_ = Json();
  ownMaterial_ = false;
}

Material& Renderer::material() {
  if (!ownMaterial_) {
    material_ = std::make_shared<Material>(*material_);
    ownMaterial_ = true;
  }
  return *material_;
}

void Renderer::serializeMaterial(Fields& fields) {
  if (fields.reading()) {
    Json description;
    fields.field("material", description);
    if (description.isObject()) {
      material_ = sharedByDescription(description);
      materialDescription_ = description;
      ownMaterial_ = false;
    }
    return;
  }
  Json description =
      ownMaterial_ || materialDescription_.isNull() ? material_->toJson() : materialDescription_;
  fields.field("material", description);
}

}  // namespace engine
