/*
 * Sets anchors, pivots, offsets and sizes on rectangles and checks where their corners end up, in
 * canvas units and in screen pixels. The parent's rectangle gives the anchors, the child's fields
 * place it against them, and the canvas scale turns units into pixels. The tests follow this path
 * from layout to screen and also back, from a screen point to local coordinates. Where a test sets
 * the screen size, its numbers take the canvas scale into account.
 */
#include <gtest/gtest.h>

#include "engine/core/Screen.h"
#include "tests/engine/ui/UiFixture.h"

using namespace engine;
using namespace engine::ui;

namespace {

class RectLayout : public uitest::UiFixture {};

// Allows 0.01 on each coordinate, since the values come from floating-point arithmetic; the text
// tells which check failed.
void expectNear(Vec2 actual, Vec2 expected, const char* what) {
  EXPECT_NEAR(actual.x, expected.x, 0.01f) << what;
  EXPECT_NEAR(actual.y, expected.y, 0.01f) << what;
}

}  // namespace

TEST_F(RectLayout, AnchorsPivotAndOffsetsPlaceTheRectangleInItsParent) {
  GameObject& canvas = makeCanvas();
  GameObject& parent = makeRect(canvas, "Parent", {0, 0}, {400, 200});
  Vec2 parentLowerLeft = RectTransform::of(parent).worldCorners()[0];
  // The parent is centred on (540, 960), so half its size away its lower-left corner is at (340,
  // 860).
  expectNear(parentLowerLeft, {540 - 200, 960 - 100}, "parent");

  struct Case {
    const char* name;
    Vec2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    Vec2 lowerLeft;  // relative to the parent's lower-left corner
    Vec2 size;
  };
  // In the first case the anchor point is (200, 100), the anchored position moves the pivot to
  // (210, 120), and half of 100 by 50 taken off gives (160, 95). In the second the pivot is the
  // top-left corner at (5, 195), and the height of 40 puts the lower edge at 155. Where the
  // anchors lie apart, the size delta is added to the distance between them: 400 - 20 = 380 and
  // 200 - 10 = 190.
  const Case cases[] = {
      {"centred",
       {0.5f, 0.5f},
       {0.5f, 0.5f},
       {0.5f, 0.5f},
       {10, 20},
       {100, 50},
       {160, 95},
       {100, 50}},
      {"top-left corner", {0, 1}, {0, 1}, {0, 1}, {5, -5}, {50, 40}, {5, 155}, {50, 40}},
      {"stretched", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -10}, {10, 5}, {380, 190}},
      {"stretched across, pinned to bottom",
       {0, 0},
       {1, 0},
       {0.5f, 0},
       {0, 12},
       {0, 30},
       {0, 12},
       {400, 30}},
  };
  for (const Case& c : cases) {
    GameObject& child = GameObject::create(c.name, &parent.transform());
    RectTransform& rect = RectTransform::of(child);
    rect.setAnchorMin(c.anchorMin);
    rect.setAnchorMax(c.anchorMax);
    rect.setPivot(c.pivot);
    rect.setAnchoredPosition(c.anchoredPosition);
    rect.setSizeDelta(c.sizeDelta);
    // Corner 0 is the lower-left and corner 2 the upper-right, so their difference is the size.
    auto corners = rect.worldCorners();
    expectNear(corners[0] - parentLowerLeft, c.lowerLeft, c.name);
    expectNear(corners[2] - corners[0], c.size, c.name);
    expectNear(rect.rect().size(), c.size, c.name);
  }

  // Offsets are the edges against the anchors: set them and read them back.
  GameObject& inset = GameObject::create("Inset", &parent.transform());
  RectTransform& rect = RectTransform::of(inset);
  rect.setAnchorMin({0, 0});
  rect.setAnchorMax({1, 1});
  rect.setOffsetMin({10, 20});
  rect.setOffsetMax({-30, -40});
  expectNear(rect.offsetMin(), {10, 20}, "offsetMin");
  expectNear(rect.offsetMax(), {-30, -40}, "offsetMax");
  // The size delta is offsetMax minus offsetMin: -30 - 10 = -40 and -40 - 20 = -60.
  expectNear(rect.sizeDelta(), {-40, -60}, "sizeDelta");
  auto corners = rect.worldCorners();
  expectNear(corners[0] - parentLowerLeft, {10, 20}, "inset lower-left");
  expectNear(corners[2] - parentLowerLeft, {370, 160}, "inset upper-right");
}

TEST_F(RectLayout, CanvasScalesTheReferenceResolutionToTheScreen) {
  GameObject& canvas = makeCanvas();
  GameObject& layer = makeLayer(canvas, "Middle");
  struct Case {
    int width, height;
    float scale;
  };
  // The scale is the geometric mean of the width's ratio to 1080 and the height's ratio to 1920.
  // For 1080 by 1080 that is the root of 1 * 0.5625, or 0.75; for 2160 by 1920 the root of 2 * 1,
  // or 1.41421.
  for (Case c : {Case{1080, 1920, 1.0f}, Case{540, 960, 0.5f}, Case{1080, 1080, 0.75f},
                 Case{2160, 1920, 1.41421f}, Case{720, 1600, 0.74536f}}) {
    Screen::setSize(c.width, c.height);
    Canvas& component = *canvas.getComponent<Canvas>();
    EXPECT_NEAR(component.scaleFactor(), c.scale, 0.001f) << c.width << "x" << c.height;
    // In its own units the canvas is the window divided by the scale: 1080 by 1080 at 0.75 gives
    // 1440 each way.
    Rect size = RectTransform::of(canvas).rect();
    EXPECT_NEAR(size.width, c.width / c.scale, 0.1f);
    EXPECT_NEAR(size.height, c.height / c.scale, 0.1f);
    // A stretched layer covers the whole window in pixels, with no refresh asked for.
    Rect onScreen = RectTransform::of(layer).screenRect();
    EXPECT_NEAR(onScreen.x, 0, 0.1f);
    EXPECT_NEAR(onScreen.y, 0, 0.1f);
    EXPECT_NEAR(onScreen.width, c.width, 0.1f);
    EXPECT_NEAR(onScreen.height, c.height, 0.1f);
  }
}

TEST_F(RectLayout, APanelMovedUnderALayerAndZeroedFillsIt) {
  Screen::setSize(720, 1280);
  GameObject& canvas = makeCanvas();
  makeLayer(canvas, "Bottom");
  GameObject& middle = makeLayer(canvas, "Middle");
  // As built from a template: a root of its own, somewhere, at some size.
  GameObject& panel = GameObject::create("Panel");
  RectTransform& rect = RectTransform::of(panel);
  rect.setAnchorMin({0, 0});
  rect.setAnchorMax({1, 1});
  rect.setAnchoredPosition({33, -70});
  rect.setSizeDelta({300, 500});

  panel.transform().setParent(&middle.transform(), true);
  panel.transform().setLocalPosition({0, 0, 0});
  panel.transform().setLocalScale({1, 1, 1});
  // Zero offsets put the edges on the anchors and so wipe out the old size of 300 by 500. Writing
  // the local position also changes the anchored position, so the offsets come after it and have
  // the last word.
  rect.setOffsetMax({0, 0});
  rect.setOffsetMin({0, 0});

  Rect onScreen = rect.screenRect();
  EXPECT_NEAR(onScreen.x, 0, 0.01f);
  EXPECT_NEAR(onScreen.y, 0, 0.01f);
  EXPECT_NEAR(onScreen.width, 720, 0.01f);
  EXPECT_NEAR(onScreen.height, 1280, 0.01f);
  expectNear(rect.anchoredPosition(), {0, 0}, "anchoredPosition");
}

TEST_F(RectLayout, ALocalPositionWrittenToTheTransformBecomesTheAnchoredPosition) {
  GameObject& canvas = makeCanvas();
  GameObject& stick = makeRect(canvas, "Stick", {-300, -600}, {400, 400});
  GameObject& knob = makeRect(stick, "Knob", {0, 0}, {100, 100});
  // The knob is anchored at the stick's centre, so its local and anchored positions are the same
  // numbers.
  knob.transform().setLocalPosition({100, -50, 0});
  expectNear(RectTransform::of(knob).anchoredPosition(), {100, -50}, "adopted");
  Vec2 centre = RectTransform::of(knob).screenRect().center();
  // The positions of stick and knob add up to (340, 310).
  expectNear(centre, {540 - 300 + 100, 960 - 600 - 50}, "on screen");
  // And the other way round: the anchored position moves the Transform.
  RectTransform::of(knob).setAnchoredPosition({0, 0});
  EXPECT_EQ(knob.transform().localPosition(), (Vec3{0, 0, 0}));
}

TEST_F(RectLayout, ScreenPointsConvertToLocalPointsOrFailWhenEdgeOn) {
  Screen::setSize(540, 960);  // canvas scale 0.5
  GameObject& canvas = makeCanvas();
  GameObject& stick = makeRect(canvas, "Stick", {100, 0}, {400, 400});
  Vec2 local;
  // The stick's centre is at (270 + 50, 480) in pixels; one pixel is two units.
  EXPECT_TRUE(screenPointToLocalPointInRectangle(RectTransform::of(stick), {370, 455}, local));
  expectNear(local, {100, -50}, "scaled");

  // Doubling the scale halves the local distance: the same 50 pixels across are now 50 units
  // instead of 100.
  stick.transform().setLocalScale({2, 2, 1});
  EXPECT_TRUE(screenPointToLocalPointInRectangle(RectTransform::of(stick), {370, 455}, local));
  expectNear(local, {50, -25}, "scaled twice");

  stick.transform().setLocalEulerAngles({0, 90, 0});  // seen edge-on
  EXPECT_FALSE(screenPointToLocalPointInRectangle(RectTransform::of(stick), {370, 455}, local));
  // On failure the result is set to zero and does not keep the (50, -25) of the call before.
  EXPECT_EQ(local, (Vec2{0, 0}));
}
