#pragma once

#include "engine/core/Component.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

// A scroll view: dragging moves `content` inside `viewport` (its own rectangle
// when none is set), on the axes that are allowed, and never past the content's
// edges. Give the viewport a RectMask to cut the content to it.
class ScrollRect : public Component,
                   public BeginDragHandler,
                   public DragHandler,
                   public EndDragHandler {
  ENGINE_COMPONENT(ScrollRect)
 public:
  void serialize(Fields& fields) override;

  RectTransform* content() const { return content_.get(); }
  void setContent(RectTransform* content);
  RectTransform& viewport();
  void setViewport(RectTransform* viewport);
  bool horizontal() const { return horizontal_; }
  void setHorizontal(bool on) { horizontal_ = on; }
  bool vertical() const { return vertical_; }
  void setVertical(bool on) { vertical_ = on; }
  bool isDragging() const { return dragging_; }

  // Moves the content by a distance in viewport units, then keeps it in bounds.
  void scrollBy(Vec2 delta);
  // Pulls the content back inside the viewport (after the content changed size).
  void clampContent();

  void onBeginDrag(PointerEventData& event) override;
  void onDrag(PointerEventData& event) override;
  void onEndDrag(PointerEventData& event) override;

 protected:
  void awake() override;

 private:
  Ref<RectTransform> content_;
  Ref<RectTransform> viewport_;
  bool horizontal_ = true;
  bool vertical_ = true;
  bool dragging_ = false;
  Vec2 lastPointerLocal_;
};

}  // namespace engine::ui
