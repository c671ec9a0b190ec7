/*
 * Keeps an anchored layout and the Transform's local x/y in step, and derives sizes, corners and
 * hit tests from them. writePosition() puts the computed position into the Transform and remembers
 * it; adoptOrWritePosition() compares the Transform with that memory to tell an outside move from
 * a layout change. The layout setters adopt first, change their value, then write. The world and
 * screen queries run refreshLayout() first, which settles the parents before this rectangle.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

namespace engine::ui {

void RectTransform::serialize(Fields& fields) {
  if (!fields.reading())
    adoptOrWritePosition();
  fields.field("anchorMin", anchorMin_);
  fields.field("anchorMax", anchorMax_);
  fields.field("pivot", pivot_);
  fields.field("anchoredPosition", anchoredPosition_);
  fields.field("sizeDelta", sizeDelta_);
  if (fields.reading())
    positionWritten_ = false;  // the data wins over whatever the Transform held
}

RectTransform& RectTransform::of(GameObject& object) {
  if (auto* existing = object.getComponent<RectTransform>())
    return *existing;
  return object.addComponent<RectTransform>();
}

void RectTransform::awake() {
  adoptOrWritePosition();
}

RectTransform* RectTransform::parentRect() const {
  Transform* parent = transform().parent();
  // A parent without a RectTransform is looked up again on each call, so one added later is found.
  if (parent != cachedParent_ || (parent && !cachedParentRect_)) {
    cachedParent_ = parent;
    cachedParentRect_ = parent ? parent->gameObject().getComponent<RectTransform>() : nullptr;
  }
  return cachedParentRect_.get();
}

Vec2 RectTransform::parentSize() {
  RectTransform* parent = parentRect();
  // Without a parent rectangle the size is zero, so the anchors have no effect and
  // anchoredPosition equals the local position.
  return parent ? parent->rect().size() : Vec2{};
}

// With a parent 200 wide and its pivot at 0.5, the left edge is at -100; anchors 0 to 1 span -100
// to 100, and a pivot of 0.25 puts the reference at -50.
Vec2 RectTransform::anchorReference(Vec2 size) const {
  // Relative to the parent's pivot, in the parent's local units.
  Vec2 parentPivot = parentRect() ? parentRect()->pivot_ : Vec2{0.5f, 0.5f};
  Vec2 origin{-parentPivot.x * size.x, -parentPivot.y * size.y};
  Vec2 lo{origin.x + anchorMin_.x * size.x, origin.y + anchorMin_.y * size.y};
  Vec2 hi{origin.x + anchorMax_.x * size.x, origin.y + anchorMax_.y * size.y};
  return {lo.x + (hi.x - lo.x) * pivot_.x, lo.y + (hi.y - lo.y) * pivot_.y};
}

void RectTransform::adoptOrWritePosition() {
  if (!positionWritten_) {
    writePosition();
    return;
  }
  Vec3 local = transform().localPosition();
  // A difference from the last written value means other code moved the Transform, so
  // anchoredPosition is solved from it. If they match, the parent's size may still have changed,
  // and the position is written afresh.
  if (local.x != writtenPosition_.x || local.y != writtenPosition_.y) {
    anchoredPosition_ = Vec2{local.x, local.y} - anchorReference(parentSize());
    writtenPosition_ = {local.x, local.y};
    return;
  }
  writePosition();
}

void RectTransform::writePosition() {
  Vec2 want = anchorReference(parentSize()) + anchoredPosition_;
  positionWritten_ = true;
  if (want == writtenPosition_ && transform().localPosition().x == want.x &&
      transform().localPosition().y == want.y)
    return;
  writtenPosition_ = want;
  // Layout owns only x and y; the local z is carried over.
  Vec3 local = transform().localPosition();
  transform().setLocalPosition({want.x, want.y, local.z});
}

Vec2 RectTransform::anchoredPosition() {
  adoptOrWritePosition();
  return anchoredPosition_;
}

Vec2 RectTransform::offsetMin() {
  Vec2 p = anchoredPosition();
  return {p.x - sizeDelta_.x * pivot_.x, p.y - sizeDelta_.y * pivot_.y};
}

Vec2 RectTransform::offsetMax() {
  Vec2 p = anchoredPosition();
  return {p.x + sizeDelta_.x * (1.0f - pivot_.x), p.y + sizeDelta_.y * (1.0f - pivot_.y)};
}

void RectTransform::setAnchorMin(Vec2 v) {
  // An outside move has to be taken in while the old anchors still hold; measured against the new
  // ones it would give a different anchoredPosition.
  adoptOrWritePosition();
  anchorMin_ = v;
  writePosition();
}

void RectTransform::setAnchorMax(Vec2 v) {
  adoptOrWritePosition();
  anchorMax_ = v;
  writePosition();
}

void RectTransform::setPivot(Vec2 v) {
  adoptOrWritePosition();
  pivot_ = v;
  writePosition();
}

void RectTransform::setAnchoredPosition(Vec2 v) {
  adoptOrWritePosition();
  anchoredPosition_ = v;
  writePosition();
}

void RectTransform::setSizeDelta(Vec2 v) {
  adoptOrWritePosition();
  sizeDelta_ = v;
  writePosition();
}

void RectTransform::setOffsetMin(Vec2 v) {
  // Moves the lower-left edges and leaves the upper-right ones. With size 100, pivot 0.5 and
  // position 0, offsetMin goes from -50 to -30: the shift is 20, the size 80 and the position 10,
  // so offsetMax stays 10 + 40 = 50.
  Vec2 shift = v - offsetMin();
  sizeDelta_ -= shift;
  anchoredPosition_ += Vec2{shift.x * (1.0f - pivot_.x), shift.y * (1.0f - pivot_.y)};
  writePosition();
}

void RectTransform::setOffsetMax(Vec2 v) {
  Vec2 shift = v - offsetMax();
  sizeDelta_ += shift;
  anchoredPosition_ += Vec2{shift.x * pivot_.x, shift.y * pivot_.y};
  writePosition();
}

void RectTransform::stretchToParent() {
  setAnchorMin({0, 0});
  setAnchorMax({1, 1});
  // Each offset setter leaves the opposite edges alone, so after both calls sizeDelta and
  // anchoredPosition are zero.
  setOffsetMax({0, 0});
  setOffsetMin({0, 0});
}

Rect RectTransform::rect() {
  if (drivingCanvas_)
    drivingCanvas_->applyScreen();
  Vec2 parent = parentSize();
  // Anchors 0 to 1 in a parent 800 wide with a sizeDelta of -20 give a width of 780.
  Vec2 size{(anchorMax_.x - anchorMin_.x) * parent.x + sizeDelta_.x,
            (anchorMax_.y - anchorMin_.y) * parent.y + sizeDelta_.y};
  return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

void RectTransform::refreshLayout() {
  // Parents go first, because this position depends on the parent's size and the world matrix on
  // the parents' positions.
  if (RectTransform* parent = parentRect())
    parent->refreshLayout();
  if (drivingCanvas_)
    drivingCanvas_->applyScreen();
  adoptOrWritePosition();
}

std::array<Vec2, 4> RectTransform::worldCorners() {
  refreshLayout();
  Rect r = rect();
  Mat4 m = transform().localToWorldMatrix();
  auto corner = [&m](float x, float y) {
    Vec3 p = m.transformPoint({x, y, 0});
    return Vec2{p.x, p.y};
  };
  return {corner(r.x, r.y), corner(r.x, r.yMax()), corner(r.xMax(), r.yMax()),
          corner(r.xMax(), r.y)};
}

Rect RectTransform::screenRect() {
  auto corners = worldCorners();
  float x0 = corners[0].x, x1 = corners[0].x, y0 = corners[0].y, y1 = corners[0].y;
  // Once the rectangle is turned or mirrored, any corner can hold an extreme, so all four are
  // compared.
  for (Vec2 c : corners) {
    x0 = std::min(x0, c.x);
    x1 = std::max(x1, c.x);
    y0 = std::min(y0, c.y);
    y1 = std::max(y1, c.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

std::optional<Vec2> RectTransform::screenToLocal(Vec2 screenPoint) {
  refreshLayout();
  // An overlay canvas looks down +z: the screen point is a ray along z through
  // world (x, y). Intersect it with the rectangle's plane (local z = 0).
  Mat4 toWorld = transform().localToWorldMatrix();
  Vec3 origin = toWorld.transformPoint({0, 0, 0});
  Vec3 normal = Vec3::cross(toWorld.transformVector({1, 0, 0}), toWorld.transformVector({0, 1, 0}));
  // The cross product shrinks with the scale of both axes, so a rectangle scaled to almost nothing
  // also ends here, before the division and the inverse.
  if (std::fabs(normal.z) < 1e-6f)
    return std::nullopt;
  // normal . (hit - origin) = 0 with hit = (sx, sy, z)
  float z =
      origin.z -
      (normal.x * (screenPoint.x - origin.x) + normal.y * (screenPoint.y - origin.y)) / normal.z;
  Vec3 local = toWorld.inverse().transformPoint({screenPoint.x, screenPoint.y, z});
  return Vec2{local.x, local.y};
}

bool RectTransform::containsScreenPoint(Vec2 screenPoint) {
  auto local = screenToLocal(screenPoint);
  return local && rect().contains(*local);
}

bool screenPointToLocalPointInRectangle(RectTransform& rect, Vec2 screenPoint, Vec2& local) {
  auto point = rect.screenToLocal(screenPoint);
  local = point.value_or(Vec2{});
  return point.has_value();
}

}  // namespace engine::ui
