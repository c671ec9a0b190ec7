/*
 * Turns the pointer and the steering keys into one deflection. While either is held, update takes
 * the pointer's share from OnDrag, adds the keys' share kept in _keyPush, limits the sum to the
 * unit circle and moves the knob. The pointer callbacks set _bTouch and show the change at once;
 * between events update keeps the stick following.
 */
#include "game/race/JoyStick.h"

#include <algorithm>

#include "engine/assets/Fields.h"
#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "game/foundation/GameUtil.h"
#include "game/menus/KeyPress.h"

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
  Vec2 keys;
  const bool keysBefore = _bKeys;
  _bKeys = HeldKeys(keys);
  if (!_bTouch && !_bKeys) {
    // The last key let go with the pointer already up: the stick springs back.
    if (keysBefore) {
      // Dropped here because FollowKeys does not run while nothing is held, and the next tap would
      // start from the old push.
      _keyPush = {};
      OnTouchUp();
    }
    return;
  }
  FollowKeys(keys, engine::Time::unscaledDeltaTime());
  if (_bTouch) {
    OnDrag();
  } else {
    // m_DeltaPos still holds the last frame's sum; left in place, the keys' share would be added
    // to it again every frame.
    m_DeltaPos = {};
  }
  Vec2 sum = m_DeltaPos + _keyPush;
  if (sum.length() > 1.0f)
    sum = sum.normalized();
  m_DeltaPos = {std::clamp(sum.x, -1.0f, 1.0f), std::clamp(sum.y, -1.0f, 1.0f)};
  UpdatePos(m_DeltaPos);
}

bool JoyStick::HeldKeys(Vec2& direction) {
  using engine::Input;
  using engine::Key;
  const bool right = Input::getKey(Key::Right) || Input::getKey(Key::D);
  const bool left = Input::getKey(Key::Left) || Input::getKey(Key::A);
  const bool up = Input::getKey(Key::Up) || Input::getKey(Key::W);
  const bool down = Input::getKey(Key::Down) || Input::getKey(Key::S);
  // Cleared before the early return: during a touch, update passes this on to FollowKeys even when
  // no key counts.
  direction = {};
  if (!(right || left || up || down) || !KeyPress::Reachable(gameObject()))
    return false;
  direction = {(right ? 1.0f : 0.0f) - (left ? 1.0f : 0.0f),
               (up ? 1.0f : 0.0f) - (down ? 1.0f : 0.0f)};
  return true;
}

void JoyStick::FollowKeys(Vec2 direction, float dt) {
  // Towards the rim in the keys' direction; an axis whose keys are let go drops at once.
  Vec2 target = direction;
  // A diagonal (1, 1) becomes about (0.71, 0.71), so two keys reach the rim and no further.
  if (target.length() > 1.0f)
    target = target.normalized();
  const float step = dt / kKeyRampSeconds;
  auto follow = [step](float now, float goal) {
    // A turn the other way starts from the centre: at 0.6 with goal -1 and step 0.1 the next value
    // is -0.1, not 0.5.
    if (goal == 0.0f || (now != 0.0f && (now > 0.0f) != (goal > 0.0f)))
      now = 0.0f;
    return goal > 0.0f ? std::min(goal, now + step) : std::max(goal, now - step);
  };
  _keyPush = {follow(_keyPush.x, target.x), follow(_keyPush.y, target.y)};
}

void JoyStick::OnDrag() {
  // The engine's pointer, not the event's: the stick also follows between events.
  m_TouchPos =
      GameUtil::GetScreenPointToLocalPointInRectangle(Rect(), engine::Input::mousePosition());
  Vec2 offset = m_TouchPos - m_StartPos;
  // An offset of (300, 400) is 500 long and is pulled in to (120, 160), a deflection of (0.6,
  // 0.8).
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
  // This leaves _keyPush alone, so a key still held brings the stick back on the next update.
  OnTouchUp();
}

void JoyStick::onPointerMove(engine::ui::PointerEventData& /*event*/) {}
