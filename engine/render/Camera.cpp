/*
 * Keeps enabled cameras in a live list, filled and emptied by onEnable and onDisable, from which
 * the main camera and the drawing order are picked. The matrices are worked out at each call from
 * the transform and the lens fields; no copy is kept here to refresh. On reading, serialize also
 * makes or drops the camera's own target.
 */
#include "engine/render/Camera.h"

#include <algorithm>

#include "engine/assets/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/render/LiveList.h"

namespace engine {

Camera* Camera::main() {
  const auto& cameras = LiveList<Camera>::items();
  // The tag is tried on every camera first, so a tagged one wins even if it draws to a texture.
  for (Camera* c : cameras) {
    if (c->gameObject().compareTag("MainCamera"))
      return c;
  }
  for (Camera* c : cameras) {
    if (!c->targetTexture_)
      return c;
  }
  return nullptr;
}

std::vector<Camera*> Camera::allCameras() {
  std::vector<Camera*> out;
  allCameras(out);
  return out;
}

void Camera::allCameras(std::vector<Camera*>& out) {
  out = LiveList<Camera>::items();
  // Insertion sort: stable, in place, and a scene has a camera or two.
  for (std::size_t i = 1; i < out.size(); ++i) {
    // Strictly less, so cameras of equal depth keep their order in the live list.
    for (std::size_t j = i; j > 0 && out[j]->depth < out[j - 1]->depth; --j)
      std::swap(out[j], out[j - 1]);
  }
}

Mat4 Camera::viewMatrix() const {
  return Mat4::view(transform().position(), transform().rotation());
}

Mat4 Camera::projectionMatrix(float aspect) const {
  return Mat4::perspective(fieldOfView, aspect, nearClip, farClip);
}

Vec3 Camera::worldToScreenPoint(Vec3 world) const {
  float w = static_cast<float>(Screen::width());
  float h = static_cast<float>(Screen::height());
  Vec4 clip = projectionMatrix(w / std::max(1.0f, h)) * viewMatrix() *
              Vec4{world.x, world.y, world.z, 1.0f};
  float inFront = Vec3::dot(world - transform().position(), transform().forward());
  // No division is possible here; the distance in front is still returned.
  if (clip.w == 0.0f)
    return {0, 0, inFront};
  // Maps -1..1 to pixels: on a 1920 wide screen, 0 lands at 960. Behind the camera z is negative
  // while x and y still look plausible, so test z first.
  return {(clip.x / clip.w * 0.5f + 0.5f) * w, (clip.y / clip.w * 0.5f + 0.5f) * h, inFront};
}

void Camera::serialize(Fields& fields) {
  fields.field("fieldOfView", fieldOfView);
  fields.field("nearClip", nearClip);
  fields.field("farClip", farClip);
  fields.field("clear", clear);
  fields.field("backgroundColor", backgroundColor);
  fields.field("depth", depth);
  Vec2 size = targetTexture_ ? Vec2{float(targetTexture_->width()), float(targetTexture_->height())}
                             : Vec2{};
  fields.field("targetSize", size);
  if (fields.reading()) {
    // Reading replaces the target with a new one, so pointers to the old one do not follow. Less
    // than one pixel either way means the screen.
    if (size.x >= 1.0f && size.y >= 1.0f) {
      targetTexture_ = std::make_shared<RenderTexture>(RenderTextureDesc{
          static_cast<int>(size.x), static_cast<int>(size.y), TextureFormat::RGBA8, 24});
    } else {
      targetTexture_.reset();
    }
  }
  fields.field("renderer", renderer);
  fields.field("cameraType", kind);
}

void Camera::onEnable() {
  LiveList<Camera>::add(this);
}

void Camera::onDisable() {
  LiveList<Camera>::remove(this);
}

}  // namespace engine
