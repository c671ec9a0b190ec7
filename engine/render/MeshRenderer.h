#pragma once

#include <memory>

#include "engine/json/Json.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "engine/render/WorldBounds.h"

namespace engine {

// Draws a mesh with a material at its object's pose. Renderers sharing one mesh
// and one material are drawn together in one instanced call.
class MeshRenderer : public Renderer {
  ENGINE_COMPONENT(MeshRenderer)
 public:
  const std::shared_ptr<Mesh>& mesh() const { return mesh_; }
  void setMesh(std::shared_ptr<Mesh> mesh);
  bool castsShadow = true;
  // Where the draw batcher keeps this renderer's bounds between frames.
  WorldBounds& worldBounds() { return worldBounds_; }

  // "mesh": a MeshFactory description ({"shape": "box", "size": [1, 1, 1]}); equal
  // descriptions share one mesh. "material": see Renderer.
  void serialize(Fields& fields) override;

 protected:
  void onEnable() override;
  void onDisable() override;

 private:
  std::shared_ptr<Mesh> mesh_;
  WorldBounds worldBounds_;
  Json meshDescription_;
};

}  // namespace engine
