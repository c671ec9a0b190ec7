#pragma once

#include "engine/ui/PointerEventData.h"

namespace engine::ui {

// Interfaces a component implements to receive pointer events. The event system
// sends an event to the first object, from the hit object up through its parents,
// with an active and enabled component implementing the interface.

class PointerEnterHandler {
 public:
  virtual ~PointerEnterHandler() = default;
  virtual void onPointerEnter(PointerEventData& event) = 0;
};

class PointerExitHandler {
 public:
  virtual ~PointerExitHandler() = default;
  virtual void onPointerExit(PointerEventData& event) = 0;
};

// Every object under the pointer (the hit object and its parents) hears each move.
class PointerMoveHandler {
 public:
  virtual ~PointerMoveHandler() = default;
  virtual void onPointerMove(PointerEventData& event) = 0;
};

class PointerDownHandler {
 public:
  virtual ~PointerDownHandler() = default;
  virtual void onPointerDown(PointerEventData& event) = 0;
};

class PointerUpHandler {
 public:
  virtual ~PointerUpHandler() = default;
  virtual void onPointerUp(PointerEventData& event) = 0;
};

class PointerClickHandler {
 public:
  virtual ~PointerClickHandler() = default;
  virtual void onPointerClick(PointerEventData& event) = 0;
};

class BeginDragHandler {
 public:
  virtual ~BeginDragHandler() = default;
  virtual void onBeginDrag(PointerEventData& event) = 0;
};

class DragHandler {
 public:
  virtual ~DragHandler() = default;
  virtual void onDrag(PointerEventData& event) = 0;
};

class EndDragHandler {
 public:
  virtual ~EndDragHandler() = default;
  virtual void onEndDrag(PointerEventData& event) = 0;
};

enum class PointerEvent { Enter, Exit, Move, Down, Up, Click, BeginDrag, Drag, EndDrag };

}  // namespace engine::ui
