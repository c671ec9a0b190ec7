#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/json/Json.h"
#include "engine/render/Material.h"

namespace engine {

// What every drawn component has: a material shared with others, or its own copy.
class Renderer : public Component {
 public:
  const std::shared_ptr<Material>& sharedMaterial() const { return material_; }
  void setSharedMaterial(std::shared_ptr<Material> material);
  // This renderer's own material: the shared one is copied on the first call, so
  // changes here touch no other renderer (and leave the shared batch).
  Material& material();
  bool hasOwnMaterial() const { return ownMaterial_; }

 protected:
  // The "material" field: a Material description; equal descriptions share one
  // material, so that copies of a template draw as one batch.
  void serializeMaterial(Fields& fields);

 private:
  std::shared_ptr<Material> material_ = std::make_shared<Material>();
  Json materialDescription_;
  bool ownMaterial_ = false;
};

}  // namespace engine
