#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vec2.h"
#include "engine/ui/RaycastResult.h"

namespace engine::ui {

// The state of the pointer as handlers see it. Positions are screen pixels from
// the lower-left corner; the objects are the ones the event system chose.
struct PointerEventData {
  int button = 0;
  Vec2 position;
  Vec2 delta;  // since the previous frame
  Vec2 pressPosition;
  RaycastResult pointerCurrentRaycast;
  RaycastResult pointerPressRaycast;
  Ref<GameObject> pointerEnter;     // the object under the pointer that got "enter"
  Ref<GameObject> pointerPress;     // the object that took the press (or will take the click)
  Ref<GameObject> rawPointerPress;  // the object hit at the press, handler or not
  Ref<GameObject> pointerDrag;      // the object that takes drag events for this press
  std::vector<Ref<GameObject>> hovered;
  bool eligibleForClick = false;
  bool dragging = false;
  bool used = false;  // a handler may mark the event as dealt with
};

}  // namespace engine::ui
