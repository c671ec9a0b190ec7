#pragma once

#include "engine/core/Component.h"
#include "engine/math/Rect.h"
#include "engine/math/Vec2.h"

namespace engine::ui {

// Cuts the drawing and the pointer hits of its object's children to its rectangle
// (a scroll view's viewport carries one).
class RectMask : public Component {
  ENGINE_COMPONENT(RectMask)
 public:
  // Screen pixels.
  Rect clipRect();
  bool allows(Vec2 screenPoint);

 protected:
  void awake() override;
};

}  // namespace engine::ui
