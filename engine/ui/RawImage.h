#pragma once

#include <memory>
#include <string>

#include "engine/math/Rect.h"
#include "engine/render/Image.h"
#include "engine/ui/Graphic.h"

namespace engine {
class Camera;
}

namespace engine::ui {

// A whole texture (a picture, or what a camera drew into its render target this
// frame) with a chosen part of it: `uvRect` in texture coordinates, v = 0 at the
// bottom.
class RawImage : public Graphic {
  ENGINE_COMPONENT(RawImage)
 public:
  void serialize(Fields& fields) override;

  const std::shared_ptr<engine::Image>& texture() const { return texture_; }
  void setTexture(std::shared_ptr<engine::Image> texture);
  // Shows the render target of this camera instead of the picture, while it has one.
  Camera* camera() const { return camera_.get(); }
  void setCamera(Camera* camera);
  Rect uvRect() const { return uvRect_; }
  void setUvRect(Rect uv) { uvRect_ = uv; }

  void draw(Draw2D& draw, float alpha) override;

 private:
  std::shared_ptr<engine::Image> texture_;
  std::string texturePath_;  // a sprite resource, when the texture came from one
  Ref<Camera> camera_;
  Rect uvRect_{0, 0, 1, 1};
};

}  // namespace engine::ui
