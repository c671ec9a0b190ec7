/*
 * Saves, loads and registers mesh renderers. Reading turns a JSON description into a mesh and
 * keeps the description beside it, since writing puts out that description and not the mesh.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/assets/Fields.h"
#include "engine/render/LiveList.h"
#include "engine/render/MeshFactory.h"
#include "engine/render/SharedByDescription.h"

namespace engine {

namespace {

std::shared_ptr<Mesh> sharedByDescription(const Json& description) {
  return SharedByDescription<Mesh, &MeshFactory::fromJson>::get(description);
}

}  // namespace

void MeshRenderer::setMesh(std::shared_ptr<Mesh> mesh) {
  mesh_ = std::move(mesh);
  // A mesh handed in directly has no description, so the old one must go or a save would name the
  // previous shape.
  meshDescription_ = Json();
}

void MeshRenderer::serialize(Fields& fields) {
  if (fields.reading()) {
    Json description;
    fields.field("mesh", description);
    // Anything but an object leaves the current mesh as it is.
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
