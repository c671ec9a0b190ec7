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
  for (Camera* c : cameras) {
    if (c->gameObject().compareTag("MainCamera"))
      return c;
  }
  return cameras.empty() ? nullptr : cameras.front();
}

std::vector<Camera*> Camera::allCameras() {
  std::vector<Camera*> out = LiveList<Camera>::items();
  std::stable_sort(out.begin(), out.end(),
                   [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
  return out;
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
  if (clip.w == 0.0f)
    return {0, 0, inFront};
  return {(clip.x / clip.w * 0.5f + 0.5f) * w, (clip.y / clip.w * 0.5f + 0.5f) * h, inFront};
}

void Camera::serialize(Fields& fields) {
  fields.field("fieldOfView", fieldOfView);
  fields.field("nearClip", nearClip);
  fields.field("farClip", farClip);
  fields.field("clear", clear);
  fields.field("backgroundColor", backgroundColor);
  fields.field("depth", depth);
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
