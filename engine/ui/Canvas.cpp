/*
 * Fits a canvas to the screen and walks its object tree, to draw it or to tell whether it hides
 * what lies behind. Drawing, the cover test and the scale query first call applyScreen, so a
 * changed screen size or setting takes effect before it is used. Both walks carry an alpha down
 * from parent to child and let a mask affect the children, not its own object's graphics. Only
 * outermost canvases register for drawing.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/render/OverlayRegistry.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiParts.h"

namespace engine::ui {

namespace {

// Registration order of the enabled root canvases; the overlay registry keeps
// the same order for equal sorting orders.
std::vector<Canvas*>& liveCanvases() {
  static std::vector<Canvas*> list;
  return list;
}

}  // namespace

float canvasScaleFactor(Vec2 screen, Vec2 reference, float match) {
  // Keeps the logarithms defined and the result above zero, since applyScreen divides by it.
  if (screen.x <= 0 || screen.y <= 0 || reference.x <= 0 || reference.y <= 0)
    return 1.0f;
  float logWidth = std::log2(screen.x / reference.x);
  float logHeight = std::log2(screen.y / reference.y);
  float m = std::clamp(match, 0.0f, 1.0f);
  // Blends the two ratios as powers of two. Screen 1600x600 on reference 400x600 gives logs 2 and
  // 0; match 0.5 makes that 1, so the scale is 2, while match 0 gives 4.
  return std::exp2(logWidth + (logHeight - logWidth) * m);
}

Canvas::~Canvas() {
  if (RectTransform* rect = rect_.get())
    rect->setDrivingCanvas(nullptr);
  OverlayRegistry::remove(this);
  std::erase(liveCanvases(), this);
}

void Canvas::serialize(Fields& fields) {
  // A value changed here bypasses the setters; applyScreen notices it on the next use by comparing
  // with the applied values.
  fields.field("referenceResolution", referenceResolution_);
  fields.field("match", match_);
  fields.field("sortingOrder", sortingOrder_);
}

void Canvas::setReferenceResolution(Vec2 size) {
  referenceResolution_ = size;
  applyScreen();
}

void Canvas::setMatch(float match) {
  match_ = match;
  applyScreen();
}

float Canvas::scaleFactor() {
  applyScreen();
  return scaleFactor_;
}

void Canvas::awake() {
  rect_ = RectTransform::of(gameObject());
  rect_->setDrivingCanvas(this);
  applyScreen();
}

void Canvas::onEnable() {
  // A canvas inside another one is drawn by the outer one.
  Transform* parent = transform().parent();
  // The search starts at the parent, so the canvas cannot take itself for the outer one.
  if (parent && parent->gameObject().getComponentInParent<Canvas>())
    return;
  registered_ = true;
  OverlayRegistry::add(this);
  liveCanvases().push_back(this);
}

void Canvas::onDisable() {
  if (!registered_)
    return;
  registered_ = false;
  OverlayRegistry::remove(this);
  std::erase(liveCanvases(), this);
}

void Canvas::applyScreen() {
  int w = Screen::width();
  int h = Screen::height();
  if (w == appliedWidth_ && h == appliedHeight_ && referenceResolution_ == appliedReference_ &&
      match_ == appliedMatch_)
    return;
  appliedWidth_ = w;
  appliedHeight_ = h;
  appliedReference_ = referenceResolution_;
  appliedMatch_ = match_;
  scaleFactor_ = canvasScaleFactor({float(w), float(h)}, referenceResolution_, match_);
  RectTransform& rect = RectTransform::of(gameObject());
  rect.setAnchorMin({0, 0});
  rect.setAnchorMax({0, 0});
  rect.setPivot({0.5f, 0.5f});
  // The local scale below multiplies this back to full pixels: 1600x600 at scale 2 becomes 800x300
  // units. With the pivot centred, the position at half the screen puts a corner at the origin.
  rect.setSizeDelta({w / scaleFactor_, h / scaleFactor_});
  // World space of an overlay canvas is screen pixels. The scale is the same along z,
  // so that 3D parts inside a panel (a preview and its camera) keep their proportions.
  transform().setRotation(Quat{});
  transform().setPosition({w * 0.5f, h * 0.5f, 0.0f});
  transform().setLocalScale({scaleFactor_, scaleFactor_, scaleFactor_});
}

void Canvas::drawOverlay(Draw2D& draw) {
  if (!isActiveAndEnabled())
    return;
  applyScreen();
  drawTree(gameObject(), draw, 1.0f);
}

namespace {

// The alpha the object's canvas groups leave of their parents' `alpha`.
float groupAlpha(const UiParts& parts, float alpha) {
  // Disabled groups change nothing. With 0.5 from the parents, a group of 0.4 leaves 0.2, or 0.4
  // if it ignores them.
  for (std::size_t i = 0; i < parts.groupCount; ++i) {
    CanvasGroup& group = *parts.groups[i];
    if (group.enabled())
      alpha = group.ignoreParentGroups() ? group.alpha() : alpha * group.alpha();
  }
  return alpha;
}

}  // namespace

bool Canvas::coversScreen() {
  if (!isActiveAndEnabled())
    return false;
  applyScreen();
  return treeCovers(gameObject(), Rect{0, 0, float(Screen::width()), float(Screen::height())},
                    1.0f);
}

bool Canvas::treeCovers(GameObject& object, const Rect& screen, float alpha) {
  if (!object.activeInHierarchy())
    return false;
  UiParts parts(object);
  alpha = groupAlpha(parts, alpha);
  bool covers = false;
  parts.forEachGraphic([&](Graphic& graphic) {
    // One graphic must cover the whole screen by itself; several that do so together are not
    // counted.
    covers = covers || (graphic.isActiveAndEnabled() && graphic.coversOpaquely(screen, alpha));
  });
  if (covers)
    return true;
  // What a mask cuts cannot cover the screen.
  if (parts.mask && parts.mask->isActiveAndEnabled())
    return false;
  for (Transform* child : object.transform().children()) {
    if (treeCovers(child->gameObject(), screen, alpha))
      return true;
  }
  return false;
}

void Canvas::drawTree(GameObject& object, Draw2D& draw, float alpha) {
  if (!object.activeInHierarchy())
    return;
  UiParts parts(object);
  alpha = groupAlpha(parts, alpha);
  // A zero alpha skips this object's graphics but not its children, where a group that ignores its
  // parents can be visible again.
  if (alpha > 0.0f) {
    parts.forEachGraphic([&](Graphic& graphic) {
      if (graphic.isActiveAndEnabled())
        graphic.draw(draw, alpha);
    });
  }
  RectMask* mask = parts.mask;
  // Decided once, so that push and pop stay paired even if the mask's state changes while the
  // children draw.
  bool clipping = mask && mask->isActiveAndEnabled();
  if (clipping)
    draw.pushClip(mask->clipRect());
  // Copy: a draw never edits the hierarchy, but stay safe against it.
  std::vector<Transform*> children = object.transform().children();
  for (Transform* child : children)
    drawTree(child->gameObject(), draw, alpha);
  if (clipping)
    draw.popClip();
}

std::vector<Canvas*> Canvas::frontToBack() {
  std::vector<Canvas*> list = liveCanvases();
  // Ties keep registration order, and the reversal then puts the later canvas in front: A, B, C
  // with orders 0, 1, 0 sort to A, C, B and return as B, C, A.
  std::stable_sort(list.begin(), list.end(),
                   [](Canvas* a, Canvas* b) { return a->sortingOrder_ < b->sortingOrder_; });
  std::reverse(list.begin(), list.end());
  return list;
}

}  // namespace engine::ui
