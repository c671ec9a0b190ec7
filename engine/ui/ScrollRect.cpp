#include "engine/ui/ScrollRect.h"

#include "engine/assets/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

namespace {

// How far the content must move along one axis to stay in bounds. Content larger
// than the view must cover it; smaller content keeps to the view's start edge
// (top for vertical lists, left for horizontal ones).
float correction(float contentMin, float contentMax, float viewMin, float viewMax, bool fromTop) {
  if (contentMax - contentMin <= viewMax - viewMin)
    return fromTop ? viewMax - contentMax : viewMin - contentMin;
  if (contentMin > viewMin)
    return viewMin - contentMin;
  if (contentMax < viewMax)
    return viewMax - contentMax;
  return 0.0f;
}

}  // namespace

void ScrollRect::serialize(Fields& fields) {
  fields.field("content", content_);
  fields.field("viewport", viewport_);
  fields.field("horizontal", horizontal_);
  fields.field("vertical", vertical_);
}

void ScrollRect::awake() {
  RectTransform::of(gameObject());
}

void ScrollRect::setContent(RectTransform* content) {
  content_ = content;
}

void ScrollRect::setViewport(RectTransform* viewport) {
  viewport_ = viewport;
}

RectTransform& ScrollRect::viewport() {
  if (RectTransform* v = viewport_.get())
    return *v;
  return RectTransform::of(gameObject());
}

void ScrollRect::scrollBy(Vec2 delta) {
  RectTransform* content = content_.get();
  if (!content)
    return;
  Vec2 step{horizontal_ ? delta.x : 0.0f, vertical_ ? delta.y : 0.0f};
  // Viewport units to the content's parent units, through the screen.
  RectTransform& view = viewport();
  Vec3 a = view.transform().transformPoint({0, 0, 0});
  Vec3 b = view.transform().transformPoint({step.x, step.y, 0});
  Transform* parent = content->transform().parent();
  Vec3 pa = parent ? parent->inverseTransformPoint(a) : a;
  Vec3 pb = parent ? parent->inverseTransformPoint(b) : b;
  content->setAnchoredPosition(content->anchoredPosition() + Vec2{pb.x - pa.x, pb.y - pa.y});
  clampContent();
}

void ScrollRect::clampContent() {
  RectTransform* content = content_.get();
  if (!content)
    return;
  RectTransform& view = viewport();
  // Both rectangles in the viewport's local space.
  Rect viewRect = view.rect();
  auto corners = content->worldCorners();
  Vec3 lo = view.transform().inverseTransformPoint({corners[0].x, corners[0].y, 0});
  Vec3 hi = view.transform().inverseTransformPoint({corners[2].x, corners[2].y, 0});
  Vec2 fix{horizontal_ ? correction(lo.x, hi.x, viewRect.x, viewRect.xMax(), false) : 0.0f,
           vertical_ ? correction(lo.y, hi.y, viewRect.y, viewRect.yMax(), true) : 0.0f};
  if (fix == Vec2{})
    return;
  Transform* parent = content->transform().parent();
  Vec3 a = view.transform().transformPoint({0, 0, 0});
  Vec3 b = view.transform().transformPoint({fix.x, fix.y, 0});
  Vec3 pa = parent ? parent->inverseTransformPoint(a) : a;
  Vec3 pb = parent ? parent->inverseTransformPoint(b) : b;
  content->setAnchoredPosition(content->anchoredPosition() + Vec2{pb.x - pa.x, pb.y - pa.y});
}

void ScrollRect::onBeginDrag(PointerEventData& event) {
  if (event.button != 0 || !isActiveAndEnabled())
    return;
  dragging_ = true;
  // From the press, so the content follows the pointer from where it went down.
  screenPointToLocalPointInRectangle(viewport(), event.pressPosition, lastPointerLocal_);
}

void ScrollRect::onDrag(PointerEventData& event) {
  if (!dragging_ || event.button != 0)
    return;
  Vec2 local;
  if (!screenPointToLocalPointInRectangle(viewport(), event.position, local))
    return;
  scrollBy(local - lastPointerLocal_);
  lastPointerLocal_ = local;
}

void ScrollRect::onEndDrag(PointerEventData&) {
  dragging_ = false;
}

}  // namespace engine::ui
