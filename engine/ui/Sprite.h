#pragma once

#include <memory>
#include <string>

#include "engine/math/Rect.h"
#include "engine/math/Vec4.h"
#include "engine/render/Image.h"

namespace engine::ui {

// A picture for images: a texture and the part of it to show.
struct Sprite {
  std::shared_ptr<engine::Image> texture;
  Rect rect;         // pixels of the texture, from its lower-left corner
  std::string path;  // the resource it came from; empty for one made by code
  // Edges kept unstretched by sliced images: left, bottom, right, top in pixels.
  Vec4 border;
  bool placeholder = false;

  explicit operator bool() const { return texture != nullptr; }
  Vec2 size() const { return rect.size(); }
  // The sprite's rectangle in texture coordinates (0..1, v = 0 at the bottom).
  Rect uvRect() const {
    if (!texture || texture->width() <= 0 || texture->height() <= 0)
      return {0, 0, 1, 1};
    float w = float(texture->width());
    float h = float(texture->height());
    return {rect.x / w, rect.y / h, rect.width / w, rect.height / h};
  }
  static Sprite whole(std::shared_ptr<engine::Image> image, std::string path = {}) {
    Sprite s;
    if (image)
      s.rect = {0, 0, float(image->width()), float(image->height())};
    s.texture = std::move(image);
    s.path = std::move(path);
    return s;
  }
};

}  // namespace engine::ui
