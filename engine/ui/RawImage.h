#pragma once

#include <memory>
#include <string>

#include "engine/math/Rect.h"
#include "engine/render/Image.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/Graphic.h"

namespace engine {
class Camera;
}

namespace engine::ui {

// A whole texture (a picture, a render target's image, or what a camera drew into
// its own target this frame) with a chosen part of it: `uvRect` in texture
// coordinates, v = 0 at the bottom.
class RawImage : public Graphic {
  ENGINE_COMPONENT(RawImage)
 public:
  void serialize(Fields& fields) override;

  const std::shared_ptr<engine::Image>& texture() const { return texture_; }
  void setTexture(std::shared_ptr<engine::Image> texture);
  // Shows a render target (kept by its owner, who clears it here before giving it back).
  void setTexture(const engine::RenderTexture* target);
  const engine::RenderTexture* renderTexture() const { return target_; }
  // Shows the render target of this camera instead of the picture, while it has one.
  Camera* camera() const { return camera_.get(); }
  void setCamera(Camera* camera);
  Rect uvRect() const { return uvRect_; }
  void setUvRect(Rect uv) { uvRect_ = uv; }

  void draw(Draw2D& draw, float alpha) override;

 private:
  std::shared_ptr<engine::Image> texture_;
  const engine::RenderTexture* target_ = nullptr;
  std::string texturePath_;  // a sprite resource, when the texture came from one
  Ref<Camera> camera_;
  Rect uvRect_{0, 0, 1, 1};
};

}  // namespace engine::ui
