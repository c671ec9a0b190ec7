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
//
// On a desktop the arrow keys and W/A/S/D push it too: while one is held the
// stick is held, and the keys' push grows over kKeyRampSeconds to the rim of the
// circle in their direction, so a tap nudges and a held key turns hard. Pointer
// and keys add up, within the circle. Like a tap, the keys reach the stick only
// where nothing covers it.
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

  // Seconds a held key takes to push the stick from its centre to its rim.
  static constexpr float kKeyRampSeconds = 0.3f;

  bool GetIsTouch() const { return _bTouch || _bKeys; }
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
  // Whether a steering key is held where the stick can be reached, and where the
  // keys point: each axis -1, 0 or 1 (opposite keys cancel).
  bool HeldKeys(engine::Vec2& direction);
  void FollowKeys(engine::Vec2 direction, float dt);

  bool _bTouch = false;
  bool _bKeys = false;       // a steering key is held
  engine::Vec2 _keyPush;     // the keys' share of the deflection
  float _pointDis = 200.0f;  // radius of the stick's circle, in its local units
  engine::Ref<engine::ui::RectTransform> _rectTransform;
};
