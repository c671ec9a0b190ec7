#pragma once

#include <memory>
#include <string>

#include "engine/math/Rect.h"
#include "engine/render/Image.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/Graphic.h"

namespace engine::ui {

// A whole texture (a picture, or a render target's image) with a chosen part of
// it: `uvRect` in texture coordinates, v = 0 at the bottom.
class RawImage : public Graphic {
  ENGINE_COMPONENT(RawImage)
 public:
  void serialize(Fields& fields) override;

  const std::shared_ptr<engine::Image>& texture() const { return texture_; }
  void setTexture(std::shared_ptr<engine::Image> texture);
  // Shows a render target (kept by its owner, who clears it here before giving it back).
  void setTexture(const engine::RenderTexture* target);
  const engine::RenderTexture* renderTexture() const { return target_; }
  Rect uvRect() const { return uvRect_; }
  void setUvRect(Rect uv) { uvRect_ = uv; }

  void draw(Draw2D& draw, float alpha) override;

 private:
  std::shared_ptr<engine::Image> texture_;
  const engine::RenderTexture* target_ = nullptr;
  std::string texturePath_;  // a sprite resource, when the texture came from one
  Rect uvRect_{0, 0, 1, 1};
};

}  // namespace engine::ui
