#include "game/race/JoyStick.h"

#include <algorithm>

#include "engine/assets/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "game/foundation/GameUtil.h"

using engine::Vec2;

void JoyStick::serialize(engine::Fields& fields) {
  fields.field("CanvasGroupJoy", CanvasGroupJoy);
  fields.field("handle", handle);
}

void JoyStick::start() {
  _rectTransform = engine::ui::RectTransform::of(gameObject());
}

engine::ui::RectTransform& JoyStick::Rect() {
  // A press in the frame the stick was made comes before its start step.
  if (!_rectTransform)
    _rectTransform = engine::ui::RectTransform::of(gameObject());
  return *_rectTransform;
}

void JoyStick::update() {
  if (!_bTouch)
    return;
  OnDrag();
  UpdatePos(m_DeltaPos);
}

void JoyStick::OnDrag() {
  // The engine's pointer, not the event's: the stick also follows between events.
  m_TouchPos =
      GameUtil::GetScreenPointToLocalPointInRectangle(Rect(), engine::Input::mousePosition());
  Vec2 offset = m_TouchPos - m_StartPos;
  if (offset.length() > _pointDis) {
    offset = offset.normalized() * _pointDis;
    m_TouchPos = m_StartPos + offset;
  }
  Vec2 delta = offset / _pointDis;
  m_DeltaPos = {std::clamp(delta.x, -1.0f, 1.0f), std::clamp(delta.y, -1.0f, 1.0f)};
}

void JoyStick::OnTouchDown() {
  OnDrag();
  UpdatePos(m_DeltaPos);
}

void JoyStick::OnTouchUp() {
  if (handle)
    handle->setAnchoredPosition({0, 0});
  m_DeltaPos = {0, 0};
}

void JoyStick::UpdatePos(Vec2 pos) {
  if (handle)
    handle->transform().setLocalPosition({pos.x * _pointDis, pos.y * _pointDis, 0.0f});
}

void JoyStick::onPointerDown(engine::ui::PointerEventData& /*event*/) {
  _bTouch = true;
  OnDrag();
  UpdatePos(m_DeltaPos);
}

void JoyStick::onPointerUp(engine::ui::PointerEventData& /*event*/) {
  _bTouch = false;
  OnTouchUp();
}

void JoyStick::onPointerMove(engine::ui::PointerEventData& /*event*/) {}
