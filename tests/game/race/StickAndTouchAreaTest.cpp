/*
 * Sends simulated pointer input through the event system to two race controls, the joystick and
 * the full-screen touch area. Each test builds its controls on a fresh canvas, runs a frame so
 * they are set up, then moves, presses and releases the pointer with a frame after each step to
 * deliver the events. The stick is judged by its deflection and its knob's place, the area by its
 * own handlers and by a Journal on the button beneath it, which shows what was passed on and in
 * which order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "game/race/Empty4Raycast.h"
#include "game/race/JoyStick.h"
#include "tests/engine/ui/UiFixture.h"

using engine::Vec2;
using engine::Vec3;
namespace ui = engine::ui;

namespace {

// Writes the pointer events its object receives, in order.
class Journal : public engine::Component,
                public ui::PointerDownHandler,
                public ui::PointerUpHandler,
                public ui::PointerClickHandler {
  ENGINE_COMPONENT(Journal)
 public:
  explicit Journal(std::vector<std::string>* lines = nullptr) : lines_(lines) {}
  void onPointerDown(ui::PointerEventData&) override { lines_->push_back("down"); }
  void onPointerUp(ui::PointerEventData&) override { lines_->push_back("up"); }
  void onPointerClick(ui::PointerEventData&) override { lines_->push_back("click"); }

 private:
  // Not owned: it must point at a list that is there whenever events arrive, as the handlers write
  // straight through it.
  std::vector<std::string>* lines_;
};

// A 1080 x 1920 screen at scale 1: canvas units are pixels, the centre is (540, 960).
class StickAndArea : public uitest::UiFixture {
 protected:
  StickAndArea() {
    engine::GameObject::create("EventSystem").addComponent<ui::EventSystem>();
    canvas = &makeCanvas();
  }
  // The pointer moves before the button goes down, so the press lands on p and not where the
  // pointer was last.
  void press(Vec2 p) {
    engine::Input::movePointer(p);
    engine::Input::pressButton(0);
    engine.runFrames(1);
  }
  // Move and release fall in the same frame, so the release is judged at p and not at the place of
  // the press.
  void releaseAt(Vec2 p) {
    engine::Input::movePointer(p);
    engine::Input::releaseButton(0);
    engine.runFrames(1);
  }

  const Vec2 centre{540, 960};
  engine::GameObject* canvas = nullptr;
};

}  // namespace

TEST_F(StickAndArea, TheStickDeflectionFollowsThePointerWithinItsCircle) {
  engine::GameObject& stickObject = makeRect(*canvas, "Stick", {0, 0}, {400, 400});
  stickObject.addComponent<ui::Image>();
  engine::GameObject& knob = makeRect(stickObject, "Knob", {0, 0}, {160, 160});
  auto& stick = stickObject.addComponent<JoyStick>();
  stick.handle = ui::RectTransform::of(knob);
  engine.runFrames(1);

  // The circle's radius is 200, half the stick's width. Inside it the offset is divided by 200:
  // (100, -50) gives (0.5, -0.25). Outside, only the direction counts: (150, 150) is 212 long, so
  // the deflection is 0.7071 each way and the knob stops at 0.7071 * 200 = 141.42.
  struct {
    Vec2 local, deflection, knobAt;
  } cases[] = {{{100, -50}, {0.5f, -0.25f}, {100, -50}},
               {{300, 0}, {1, 0}, {200, 0}},
               {{150, 150}, {0.7071f, 0.7071f}, {141.42f, 141.42f}},
               {{-100, 900}, {-0.1104f, 0.9939f}, {-22.08f, 198.78f}}};  // off the stick
  press(centre);
  EXPECT_TRUE(stick.GetIsTouch());
  for (const auto& c : cases) {
    engine::Input::movePointer(centre + c.local);
    engine.runFrames(1);  // held: the stick follows every frame
    EXPECT_NEAR(stick.m_DeltaPos.x, c.deflection.x, 1e-3f) << c.local.x << "," << c.local.y;
    EXPECT_NEAR(stick.m_DeltaPos.y, c.deflection.y, 1e-3f);
    Vec3 k = knob.transform().localPosition();
    EXPECT_NEAR(k.x, c.knobAt.x, 0.02f);
    EXPECT_NEAR(k.y, c.knobAt.y, 0.02f);
  }
  // This point is far outside the stick. The stick holds the touch it began with, so the release
  // still reaches it and puts the knob back.
  releaseAt({1000, 100});
  EXPECT_FALSE(stick.GetIsTouch());
  EXPECT_EQ(stick.m_DeltaPos, (Vec2{0, 0}));
  EXPECT_EQ(knob.transform().localPosition(), (Vec3{0, 0, 0}));
}

TEST_F(StickAndArea, PassThroughPressesReleasesAndClicksTheButtonUnderneath) {
  std::vector<std::string> journal;
  engine::GameObject& buttonObject = makeRect(*canvas, "Button", {0, 0}, {300, 300});
  buttonObject.addComponent<ui::Image>();
  auto& button = buttonObject.addComponent<ui::Button>();
  buttonObject.addComponent<Journal>(&journal);
  int clicks = 0;
  button.addClickListener([&] { ++clicks; });
  engine::GameObject& other = makeRect(*canvas, "Other", {0, 500}, {300, 300});
  other.addComponent<ui::Image>();
  other.addComponent<ui::Button>();
  // Covers the whole screen and lies over both buttons, so they get pointer events only when the
  // area passes them on.
  engine::GameObject& areaObject = makeRect(*canvas, "Area", {0, 0}, {1080, 1920});
  auto& area = areaObject.addComponent<Empty4Raycast>();
  int downs = 0, ups = 0;
  area.OnPointerDownHandle = [&](ui::PointerEventData&) { ++downs; };
  area.OnPointerUpHandle = [&](ui::PointerEventData&) { ++ups; };
  engine.runFrames(1);

  // Off, the area keeps the pointer to itself.
  press(centre);
  releaseAt(centre);
  EXPECT_EQ(downs, 1);
  EXPECT_EQ(ups, 1);
  EXPECT_TRUE(journal.empty());

  area.SetThrough(true);
  press(centre);
  releaseAt(centre);
  EXPECT_EQ(journal, (std::vector<std::string>{"down", "up", "click"}));
  EXPECT_EQ(clicks, 1);

  // Released where nothing takes it: the pressed button still hears its release.
  journal.clear();
  press(centre);
  // Neither button reaches this point. The release goes back to the pressed button, but a click
  // needs it to happen over that button, so none follows.
  releaseAt({1000, 100});
  EXPECT_EQ(journal, (std::vector<std::string>{"down", "up"}));
  // Released over another control that takes it: the pressed button hears nothing more.
  journal.clear();
  press(centre);
  // This is the centre of Other, which takes the release itself.
  releaseAt(centre + Vec2{0, 500});
  EXPECT_EQ(journal, (std::vector<std::string>{"down"}));
  EXPECT_EQ(clicks, 1);

  // Four presses so far, one with pass-through off and three with it on, and the area's own
  // handler counted each. The fifth must leave the count at 4.
  area.ClearHandle();
  press(centre);
  releaseAt(centre);
  EXPECT_EQ(downs, 4);  // the handlers are gone
  EXPECT_FALSE(area.OnPointerUpHandle);
}
