#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vec2.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/RectTransform.h"

// The on-screen stick: turns the pointer's position into a deflection of at most
// 1 on each axis and moves the knob with it. Held from pointer down to pointer up;
// while held it follows the pointer anywhere on the screen.
class JoyStick : public engine::Component,
                 public engine::ui::PointerDownHandler,
                 public engine::ui::PointerUpHandler,
                 public engine::ui::PointerMoveHandler {
  ENGINE_COMPONENT(JoyStick)
 public:
  void serialize(engine::Fields& fields) override;

  engine::Ref<engine::ui::CanvasGroup> CanvasGroupJoy;  // not used
  engine::Ref<engine::ui::RectTransform> handle;        // the knob, a child of the stick

 private:
  engine::Vec2 m_StartPos;
  engine::Vec2 m_TouchPos;

 public:
  // (dx, dy), dx to the right and dy upwards; (0, 0) when released.
  engine::Vec2 m_DeltaPos;

  bool GetIsTouch() const { return _bTouch; }
  void OnDrag();
  void OnTouchDown();
  void OnTouchUp();

  void onPointerDown(engine::ui::PointerEventData& event) override;
  void onPointerUp(engine::ui::PointerEventData& event) override;
  void onPointerMove(engine::ui::PointerEventData& event) override;

 protected:
  void start() override;
  void update() override;

 private:
  void UpdatePos(engine::Vec2 pos);
  engine::ui::RectTransform& Rect();

  bool _bTouch = false;
  float _pointDis = 200.0f;  // radius of the stick's circle, in its local units
  engine::Ref<engine::ui::RectTransform> _rectTransform;
};
