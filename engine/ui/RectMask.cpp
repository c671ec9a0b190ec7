/*
 * Answers from the object's RectTransform: clipRect() gives its screen-aligned box, while allows()
 * tests the rectangle itself, turned or not.
 */
#include "engine/ui/RectMask.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

void RectMask::awake() {
  RectTransform::of(gameObject());
}

Rect RectMask::clipRect() {
  return RectTransform::of(gameObject()).screenRect();
}

bool RectMask::allows(Vec2 screenPoint) {
  return RectTransform::of(gameObject()).containsScreenPoint(screenPoint);
}

}  // namespace engine::ui
