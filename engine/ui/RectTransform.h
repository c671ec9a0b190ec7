#pragma once

#include <array>
#include <optional>

#include "engine/core/Component.h"
#include "engine/math/Rect.h"
#include "engine/math/Vec2.h"

namespace engine::ui {

// The rectangle of a UI object, laid out inside its parent's rectangle.
//
// Units are canvas units: a canvas maps them to screen pixels with its scale
// factor. anchorMin/anchorMax are fractions of the parent's rectangle; the
// object's pivot sits at anchoredPosition from the pivot-weighted point between
// the anchors; sizeDelta is the size beyond the anchors' span. offsetMin and
// offsetMax are the lower-left and upper-right edges relative to the anchors.
//
// The object's Transform stays the truth for the pose: anchoredPosition is kept
// in the Transform's local x/y, and a local position written straight to the
// Transform (a knob moved by code, a panel zeroed after re-parenting) is taken
// back as the new anchoredPosition the next time the rectangle is read.
class Canvas;

class RectTransform : public Component {
  ENGINE_COMPONENT(RectTransform)
 public:
  void serialize(Fields& fields) override;

  // The RectTransform of an object, added when missing.
  static RectTransform& of(GameObject& object);

  Vec2 anchorMin() const { return anchorMin_; }
  Vec2 anchorMax() const { return anchorMax_; }
  Vec2 pivot() const { return pivot_; }
  Vec2 anchoredPosition();
  Vec2 sizeDelta() const { return sizeDelta_; }
  Vec2 offsetMin();
  Vec2 offsetMax();
  void setAnchorMin(Vec2 v);
  void setAnchorMax(Vec2 v);
  void setPivot(Vec2 v);
  void setAnchoredPosition(Vec2 v);
  void setSizeDelta(Vec2 v);
  void setOffsetMin(Vec2 v);
  void setOffsetMax(Vec2 v);
  // Anchors at (0,0)-(1,1) and both offsets zero: fills the parent.
  void stretchToParent();

  // In the object's own local space, relative to its pivot.
  Rect rect();
  // Lower-left, upper-left, upper-right, lower-right in world space, which is screen
  // pixels for an overlay canvas.
  std::array<Vec2, 4> worldCorners();
  // The screen-aligned box around the world corners.
  Rect screenRect();
  // The point of this rectangle's plane under a screen point, in local units; empty
  // when the plane is edge-on to the screen (or collapsed) and cannot be hit.
  std::optional<Vec2> screenToLocal(Vec2 screenPoint);
  bool containsScreenPoint(Vec2 screenPoint);

  // Brings this rectangle and those above it up to date with the Transforms, the
  // parents' sizes and the screen.
  void refreshLayout();

  // The canvas that sizes this rectangle when it is a canvas's own (set by Canvas).
  void setDrivingCanvas(Canvas* canvas) { drivingCanvas_ = canvas; }

 protected:
  void awake() override;

 private:
  RectTransform* parentRect() const;
  Vec2 parentSize();
  Vec2 anchorReference(Vec2 parentSize) const;
  void adoptOrWritePosition();
  void writePosition();

  Vec2 anchorMin_{0.5f, 0.5f};
  Vec2 anchorMax_{0.5f, 0.5f};
  Vec2 pivot_{0.5f, 0.5f};
  Vec2 anchoredPosition_;
  Vec2 sizeDelta_{100.0f, 100.0f};
  bool positionWritten_ = false;
  Vec2 writtenPosition_;  // what this component last put into the Transform
  Canvas* drivingCanvas_ = nullptr;
  // The parent's RectTransform, looked up again only when the parent changes.
  mutable const Transform* cachedParent_ = nullptr;
  mutable Ref<RectTransform> cachedParentRect_;
};

// Screen point to a rectangle's local point, as overlay canvases use it (no camera).
// A point that cannot be projected gives false and sets `local` to (0, 0).
bool screenPointToLocalPointInRectangle(RectTransform& rect, Vec2 screenPoint, Vec2& local);

}  // namespace engine::ui
