#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vec2.h"

namespace engine::ui {

class Canvas;
class Graphic;

// One pointer hit: the graphic under the point and its object.
struct RaycastResult {
  Ref<GameObject> object;
  Ref<Graphic> graphic;
  Canvas* canvas = nullptr;  // valid during the frame of the raycast
  Vec2 screenPosition;
  explicit operator bool() const { return static_cast<bool>(object); }
};

}  // namespace engine::ui
