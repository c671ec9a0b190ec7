/*
 * Keeps a number within a range and mirrors it in the anchors of a fill and a handle. Changes from
 * code and from the pointer both end in setValue, which clamps, redraws and then notifies; the
 * pointer gets there by way of a 0..1 position along the track. Loading writes the fields
 * directly, and awake brings the visuals in line afterwards.
 */
#include "engine/ui/Slider.h"

#include <array>
#include <cmath>

#include "engine/assets/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/json/Json.h"
#include "engine/math/MathUtil.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

namespace {

// Indexed by the value of SliderDirection, so the order must match the enum.
constexpr std::array<const char*, 4> kDirectionNames{"LeftToRight", "RightToLeft", "BottomToTop",
                                                     "TopToBottom"};

}  // namespace

void Slider::serialize(Fields& fields) {
  Selectable::serialize(fields);
  std::string direction = kDirectionNames[static_cast<std::size_t>(direction_)];
  fields.field("minValue", minValue_);
  fields.field("maxValue", maxValue_);
  fields.field("value", value_);
  fields.field("wholeNumbers", wholeNumbers_);
  fields.field("direction", direction);
  fields.field("fillRect", fillRect_);
  fields.field("handleRect", handleRect_);
  // The value is clamped only after the limits and wholeNumbers have been read, because clampValue
  // depends on all three. No listener is called for a loaded value.
  if (fields.reading()) {
    bool known = false;
    for (std::size_t i = 0; i < kDirectionNames.size(); ++i) {
      if (direction == kDirectionNames[i]) {
        direction_ = static_cast<SliderDirection>(i);
        known = true;
      }
    }
    if (!known)
      throw JsonError("Slider: unknown direction \"" + direction + "\"");
    value_ = clampValue(value_);
  }
}

void Slider::awake() {
  Selectable::awake();
  updateVisuals();
}

float Slider::clampValue(float v) const {
  // The limits are sorted first, so a range given backwards, such as 10 to 0, still clamps.
  v = clamp(v, std::min(minValue_, maxValue_), std::max(minValue_, maxValue_));
  return wholeNumbers_ ? std::round(v) : v;
}

void Slider::setValue(float value, bool notify) {
  float v = clampValue(value);
  // The comparison is made after clamping and rounding: with whole numbers and a value of 2,
  // setting 2.3 gives 2 again and nobody is notified.
  if (v == value_)
    return;
  value_ = v;
  // The visuals move before the listeners run, so a listener already finds the handle in its new
  // place.
  updateVisuals();
  if (notify)
    onValueChanged_.invoke(value_);
}

float Slider::normalizedValue() const {
  // An empty range would divide by zero below. A backwards range works: from 10 to 0, the value 7
  // gives -3 / -10 = 0.3.
  if (maxValue_ == minValue_)
    return 0.0f;
  return clamp01((value_ - minValue_) / (maxValue_ - minValue_));
}

void Slider::setNormalizedValue(float t, bool notify) {
  setValue(lerp(minValue_, maxValue_, clamp01(t)), notify);
}

void Slider::setRange(float minValue, float maxValue) {
  minValue_ = minValue;
  maxValue_ = maxValue;
  setValue(value_);
  // setValue returns early when the value itself is unchanged, yet its share of the new range may
  // differ: 5 is at 0.5 in 0..10 but at 0.25 in 0..20.
  updateVisuals();
}

void Slider::setWholeNumbers(bool on) {
  wholeNumbers_ = on;
  setValue(value_);
}

void Slider::setDirection(SliderDirection direction) {
  direction_ = direction;
  updateVisuals();
}

void Slider::setFillRect(RectTransform* rect) {
  fillRect_ = rect;
  updateVisuals();
}

void Slider::setHandleRect(RectTransform* rect) {
  handleRect_ = rect;
  updateVisuals();
}

bool Slider::horizontal() const {
  return direction_ == SliderDirection::LeftToRight || direction_ == SliderDirection::RightToLeft;
}

bool Slider::reversed() const {
  return direction_ == SliderDirection::RightToLeft || direction_ == SliderDirection::TopToBottom;
}

void Slider::updateVisuals() {
  float t = normalizedValue();
  int axis = horizontal() ? 0 : 1;
  // Replaces only the coordinate along the slider's axis, so the anchors across it stay as laid
  // out.
  auto set = [axis](Vec2 v, float x) {
    (axis == 0 ? v.x : v.y) = x;
    return v;
  };
  if (RectTransform* fill = fillRect_.get()) {
    // At t = 0.25 the fill covers 0 to 0.25, or 0.75 to 1 when reversed; the handle sits at the
    // moving end.
    Vec2 lo = set(fill->anchorMin(), reversed() ? 1.0f - t : 0.0f);
    Vec2 hi = set(fill->anchorMax(), reversed() ? 1.0f : t);
    fill->setAnchorMin(lo);
    fill->setAnchorMax(hi);
  }
  if (RectTransform* handle = handleRect_.get()) {
    float at = reversed() ? 1.0f - t : t;
    handle->setAnchorMin(set(handle->anchorMin(), at));
    handle->setAnchorMax(set(handle->anchorMax(), at));
  }
}

void Slider::setFromPointer(Vec2 screenPoint) {
  // The track is the fill's parent when there is a fill, else the slider itself.
  RectTransform* track = &RectTransform::of(gameObject());
  if (RectTransform* fill = fillRect_.get()) {
    if (Transform* parent = fill->transform().parent()) {
      if (auto* r = parent->gameObject().getComponent<RectTransform>())
        track = r;
    }
  }
  Vec2 local;
  if (!screenPointToLocalPointInRectangle(*track, screenPoint, local))
    return;
  Rect r = track->rect();
  // With r.x = -50, a width of 200 and local.x = 0, t is 0.25. The small floor keeps a track of no
  // size from dividing by zero.
  float t = horizontal() ? (local.x - r.x) / std::max(r.width, 1e-6f)
                         : (local.y - r.y) / std::max(r.height, 1e-6f);
  setNormalizedValue(reversed() ? 1.0f - t : t);
}

void Slider::onPointerDown(PointerEventData& event) {
  Selectable::onPointerDown(event);
  if (event.button == 0 && isInteractable())
    setFromPointer(event.position);
}

void Slider::onDrag(PointerEventData& event) {
  // Asked again on each drag event, so a slider turned off in mid-drag stops following the
  // pointer.
  if (event.button == 0 && isInteractable())
    setFromPointer(event.position);
}

}  // namespace engine::ui
