/*
 * Draws one textured quad over the rectangle's world corners, with the picture taken from a render
 * target, a camera's target or a loaded image. Both setTexture() overloads drop the other's source
 * and the stored path, so at most one of `texture_` and `target_` is set.
 */
#include "engine/ui/RawImage.h"

#include "engine/assets/Fields.h"
#include "engine/math/Vec4.h"
#include "engine/render/Camera.h"
#include "engine/ui/ImageMesh.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteLibrary.h"

namespace engine::ui {

void RawImage::serialize(Fields& fields) {
  Graphic::serialize(fields);
  std::string path = texturePath_;
  Vec4 uv{uvRect_.x, uvRect_.y, uvRect_.width, uvRect_.height};
  fields.field("texture", path);
  fields.field("uvRect", uv);
  fields.field("camera", camera_);
  if (fields.reading()) {
    uvRect_ = {uv.x, uv.y, uv.z, uv.w};
    // Reading an unchanged path keeps the loaded texture and any target set by code.
    if (path != texturePath_) {
      texturePath_ = path;
      texture_ = path.empty() ? nullptr : SpriteLibrary::load(path).texture;
      target_ = nullptr;
    }
  }
}

void RawImage::setTexture(std::shared_ptr<engine::Image> texture) {
  texture_ = std::move(texture);
  target_ = nullptr;
  texturePath_.clear();
}

void RawImage::setTexture(const engine::RenderTexture* target) {
  texture_.reset();
  target_ = target;
  texturePath_.clear();
}

void RawImage::setCamera(Camera* camera) {
  camera_ = camera;
}

void RawImage::draw(Draw2D& draw, float alpha) {
  Color c = drawColor(alpha);
  if (c.a <= 0.0f)
    return;
  auto quad = ImageMesh::quad(rectTransform().worldCorners(), uvRect_, c);
  Camera* source = camera_.get();
  // The camera is asked at each draw, so the picture returns once the camera has no target.
  if (target_)
    draw.targetTriangles(quad, target_);
  else if (source && source->targetTexture())
    draw.targetTriangles(quad, source->targetTexture().get());
  else
    draw.triangles(quad, texture_.get());
}

}  // namespace engine::ui
