/*
 * Adds a ranged value with change listeners to the hover, press and tint behaviour of Selectable.
 * The setters that affect the value or its display also refresh the fill and handle, so callers
 * need no separate redraw.
 */
#pragma once

#include <functional>

#include "engine/core/CallbackList.h"
#include "engine/ui/Selectable.h"

namespace engine::ui {

class RectTransform;

// The order matters: serialize uses the numeric value as an index into its table of names, and the
// names are what gets stored.
enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

// A value between min and max, shown by a fill rectangle stretched from the start
// edge and a handle at the value; pressing or dragging sets the value under the
// pointer.
class Slider : public Selectable, public DragHandler {
  ENGINE_COMPONENT(Slider)
 public:
  void serialize(Fields& fields) override;

  float value() const { return value_; }
  // With notify false the value and visuals still change, but the listeners are not called.
  void setValue(float value, bool notify = true);
  float normalizedValue() const;
  void setNormalizedValue(float t, bool notify = true);
  float minValue() const { return minValue_; }
  float maxValue() const { return maxValue_; }
  // May change the value, and so notify, when the old one falls outside the new limits.
  void setRange(float minValue, float maxValue);
  bool wholeNumbers() const { return wholeNumbers_; }
  void setWholeNumbers(bool on);
  SliderDirection direction() const { return direction_; }
  void setDirection(SliderDirection direction);
  RectTransform* fillRect() const { return fillRect_.get(); }
  void setFillRect(RectTransform* rect);
  RectTransform* handleRect() const { return handleRect_.get(); }
  void setHandleRect(RectTransform* rect);

  Connection addValueChangedListener(std::function<void(float)> listener) {
    return onValueChanged_.add(std::move(listener));
  }
  CallbackList<float>& onValueChanged() { return onValueChanged_; }

  void onPointerDown(PointerEventData& event) override;
  void onDrag(PointerEventData& event) override;

 protected:
  void awake() override;

 private:
  float clampValue(float v) const;
  void updateVisuals();
  void setFromPointer(Vec2 screenPoint);
  bool horizontal() const;
  bool reversed() const;

  // May be greater than maxValue_; the start edge then stands for the larger number.
  float minValue_ = 0.0f;
  float maxValue_ = 1.0f;
  float value_ = 0.0f;
  bool wholeNumbers_ = false;
  SliderDirection direction_ = SliderDirection::LeftToRight;
  // Both rectangles are optional; updateVisuals skips one that is not set.
  Ref<RectTransform> fillRect_;
  Ref<RectTransform> handleRect_;
  CallbackList<float> onValueChanged_;
};

}  // namespace engine::ui
