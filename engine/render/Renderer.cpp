/*
 * Manages a component's material, which is shared until material() makes a private copy.
 */
#include "engine/render/Renderer.h"

#include "engine/assets/Fields.h"
#include "engine/render/SharedByDescription.h"

namespace engine {

namespace {

std::shared_ptr<Material> sharedByDescription(const Json& description) {
  return SharedByDescription<Material, &Material::fromJson>::get(description);
}

}  // namespace

void Renderer::setSharedMaterial(std::shared_ptr<Material> material) {
  // Null becomes a fresh default material, because material() dereferences the pointer.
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
    // Anything but an object leaves the present material in place.
    if (description.isObject()) {
      material_ = sharedByDescription(description);
      materialDescription_ = description;
      ownMaterial_ = false;
    }
    return;
  }
  // A shared material is written back as the description it was read from; an own one, or one set
  // in code, is described from its current values.
  Json description =
      ownMaterial_ || materialDescription_.isNull() ? material_->toJson() : materialDescription_;
  fields.field("material", description);
}

}  // namespace engine
