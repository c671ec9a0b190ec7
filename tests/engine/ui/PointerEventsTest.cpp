/*
 * Simulates a pointer over UI objects and checks which object is hit, which handlers and listeners
 * run, and in what order. The fixture sets up an event system and a canvas with four layers, to
 * which the tests add images, buttons, toggles or a scroll view. Moves, presses and taps then
 * reach these objects, while probes and listeners append names to a shared journal that is
 * compared as a whole. Clearing the journal between steps makes a comparison show just what the
 * latest step caused.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "tests/engine/ui/UiFixture.h"

using namespace engine;
using namespace engine::ui;

namespace {

// Writes every pointer event it receives as "object:event".
class EventProbe : public Component,
                   public PointerDownHandler,
                   public PointerUpHandler,
                   public PointerClickHandler,
                   public PointerEnterHandler,
                   public PointerExitHandler,
                   public PointerMoveHandler,
                   public BeginDragHandler,
                   public DragHandler,
                   public EndDragHandler {
  ENGINE_COMPONENT(EventProbe)
 public:
  // The probe does not own the journal. log() writes through the pointer, so a probe that is to
  // receive events needs a real one that outlives it.
  explicit EventProbe(std::vector<std::string>* journal = nullptr) : journal_(journal) {}
  void onPointerDown(PointerEventData&) override { log("down"); }
  void onPointerUp(PointerEventData&) override { log("up"); }
  void onPointerClick(PointerEventData&) override { log("click"); }
  void onPointerEnter(PointerEventData&) override { log("enter"); }
  void onPointerExit(PointerEventData&) override { log("exit"); }
  void onPointerMove(PointerEventData&) override { log("move"); }
  void onBeginDrag(PointerEventData&) override { log("begin"); }
  void onDrag(PointerEventData&) override { log("drag"); }
  void onEndDrag(PointerEventData&) override { log("end"); }

 private:
  void log(const char* what) { journal_->push_back(gameObject().name() + ":" + what); }
  std::vector<std::string>* journal_;
};

class PointerEvents : public uitest::UiFixture {
 protected:
  PointerEvents() {
    GameObject& events = GameObject::create("EventSystem");
    events.addComponent<EventSystem>();
    canvas = &makeCanvas();
    // Layers are made from back to front: layers[0] is at the back and layers[3] at the front. The
    // tests index the vector on that basis.
    for (const char* name : {"Bottom", "Middle", "Top", "System"})
      layers.push_back(&makeLayer(*canvas, name));
  }

  // The position is the offset of the object's centre from the parent's centre. The image is what
  // makes the object a target; a bare rectangle is not hit.
  GameObject& imageAt(GameObject& parent, const std::string& name, Vec2 position, Vec2 size) {
    GameObject& object = makeRect(parent, name, position, size);
    object.addComponent<ui::Image>();
    return object;
  }
  // Keeps the order of raycastAll, front to back, so that tests can compare whole lists.
  std::vector<std::string> hitNames(Vec2 point) {
    std::vector<std::string> names;
    for (const RaycastResult& r : EventSystem::raycastAll(point))
      names.push_back(r.object->name());
    return names;
  }

  // Middle of a 1080 by 1920 screen, where an object at (0, 0) in a layer is centred.
  const Vec2 centre{540, 960};
  GameObject* canvas = nullptr;
  std::vector<GameObject*> layers;
  // Listeners and probes keep a way back to this vector, so it is cleared between steps and lives
  // as long as the fixture.
  std::vector<std::string> journal;
};

using Names = std::vector<std::string>;

}  // namespace

TEST_F(PointerEvents, RaycastPutsTheFrontMostTargetFirst) {
  imageAt(*layers[0], "Backdrop", {0, 0}, {1080, 1920});
  // Made before the squares in layer 1, yet in front of them: the layer counts before the order of
  // creation.
  GameObject& toast = imageAt(*layers[3], "Toast", {0, 0}, {200, 100});
  GameObject& first = imageAt(*layers[1], "First", {0, 0}, {300, 300});
  GameObject& second = imageAt(*layers[1], "Second", {0, 0}, {300, 300});
  GameObject& label = imageAt(*layers[1], "Label", {0, 0}, {300, 300});
  // As the last sibling the label would come first in its layer, but an image that is no raycast
  // target is passed over.
  label.getComponent<ui::Image>()->setRaycastTarget(false);

  EXPECT_EQ(hitNames(centre), (Names{"Toast", "Second", "First", "Backdrop"}));
  // 120 to the right is past the toast's half width of 100 but within the 150 of the two squares.
  EXPECT_EQ(hitNames({540 + 120, 960}), (Names{"Second", "First", "Backdrop"}));  // off the toast
  EXPECT_TRUE(hitNames({5000, 5000}).empty());

  // Two ways to drop out of the hits: an inactive object, and a disabled image on an object that
  // stays active.
  first.setActive(false);
  second.getComponent<ui::Image>()->setEnabled(false);
  EXPECT_EQ(hitNames(centre), (Names{"Toast", "Backdrop"}));

  // Groups: faded out or not blocking hides the toast, unless a child ignores them.
  CanvasGroup& group = layers[3]->addComponent<CanvasGroup>();
  group.setAlpha(0);
  EXPECT_EQ(hitNames(centre), (Names{"Backdrop"}));
  // Alpha goes back to 1 so that the next result comes from the blocking flag alone.
  group.setAlpha(1);
  group.setBlocksRaycasts(false);
  EXPECT_EQ(hitNames(centre), (Names{"Backdrop"}));
  // The layer's group still does not block; the toast's own group cuts it off from that setting.
  toast.addComponent<CanvasGroup>().setIgnoreParentGroups(true);
  EXPECT_EQ(hitNames(centre), (Names{"Toast", "Backdrop"}));

  // A canvas of a higher order is in front of the whole first canvas.
  GameObject& overlay = makeCanvas("Overlay", 5);
  imageAt(overlay, "Dialog", {0, 0}, {100, 100});
  EXPECT_EQ(hitNames(centre).front(), "Dialog");
}

TEST_F(PointerEvents, ChildrenOutsideAMaskAreNotHit) {
  // The viewport has no graphic, so it does not appear among the hits itself.
  GameObject& view = makeRect(*layers[1], "Viewport", {0, 0}, {200, 200});
  view.addComponent<RectMask>();
  imageAt(view, "Row", {0, 0}, {200, 1000});
  EXPECT_EQ(hitNames(centre), (Names{"Row"}));
  // The row reaches 500 above the centre, so a point at 300 lies on it, but the mask ends at 100.
  EXPECT_TRUE(hitNames({540, 960 + 300}).empty());
}

TEST_F(PointerEvents, ClicksGoToTheButtonThatTookThePress) {
  GameObject& object = imageAt(*layers[1], "BtnEnter", {0, 0}, {200, 100});
  Button& button = object.addComponent<Button>();
  imageAt(object, "Icon", {0, 0}, {50, 50});  // a child target: presses bubble up
  // This Connection is kept to disconnect the listener later. The second listener's is dropped at
  // once and that listener still runs, so letting go of a Connection does not disconnect.
  Connection first = button.addClickListener([&] { journal.push_back("first"); });
  button.addClickListener([&] { journal.push_back("second"); });

  tap(centre);
  EXPECT_EQ(journal, (Names{"first", "second"}));

  journal.clear();
  first.disconnect();
  // 90 to the right is on the button, whose half width is 100, and off the icon, whose half width
  // is 25.
  tap({540 + 90, 960});
  EXPECT_EQ(journal, (Names{"second"}));

  journal.clear();
  press(centre);
  release({100, 100});  // released elsewhere
  press({100, 100});
  release(centre);  // pressed elsewhere
  EXPECT_TRUE(journal.empty());

  button.setInteractable(false);
  tap(centre);
  // Switched back on, so that the second tap is stopped by the layer's group alone.
  button.setInteractable(true);
  layers[1]->addComponent<CanvasGroup>().setInteractable(false);
  tap(centre);
  EXPECT_TRUE(journal.empty());
}

TEST_F(PointerEvents, EventsBubbleToTheFirstHandlerAndEnterExitFollowThePointer) {
  GameObject& card = imageAt(*layers[1], "Card", {0, 0}, {400, 400});
  card.addComponent<EventProbe>(&journal);
  // The picture has no handler, so what the pointer does over it is reported by the card.
  imageAt(card, "Picture", {0, 0}, {100, 100});

  pointerAt(centre);
  tap(centre);
  // Leaving the picture is not leaving the card: the card gets a move here, no second enter, and
  // its one exit comes with the next position.
  pointerAt({540 + 150, 960});  // still on the card, off the picture
  pointerAt({10, 10});
  // No move on the first frame: there is no earlier position to move from.
  EXPECT_EQ(journal,
            (Names{"Card:enter", "Card:down", "Card:up", "Card:click", "Card:move", "Card:exit"}));

  // Sent straight to an object, only its own handlers answer.
  journal.clear();
  PointerEventData data;
  EXPECT_TRUE(EventSystem::execute(card, data, PointerEvent::Click));
  GameObject& picture = card.transform().find("Picture")->gameObject();
  EXPECT_FALSE(EventSystem::execute(picture, data, PointerEvent::Click));
  // executeHierarchy climbs from the picture to the card and returns the object that answered.
  // execute on the picture wrote nothing, which leaves two clicks in the journal.
  EXPECT_EQ(EventSystem::executeHierarchy(picture, data, PointerEvent::Click), &card);
  EXPECT_EQ(journal, (Names{"Card:click", "Card:click"}));
}

TEST_F(PointerEvents, AFailingHandlerIsLoggedAndTheFrameGoesOn) {
  GameObject& object = imageAt(*layers[1], "BtnBroken", {0, 0}, {200, 100});
  object.addComponent<Button>().addClickListener(
      [] { throw std::runtime_error("no table row 7"); });
  std::string log;
  Log::setCapture(&log);
  // The exception must not leave the frame. It ends up as a log message with its own text and the
  // name of the object.
  EXPECT_NO_THROW(tap(centre));
  Log::setCapture(nullptr);
  EXPECT_NE(log.find("no table row 7"), std::string::npos);
  EXPECT_NE(log.find("BtnBroken"), std::string::npos);
}

TEST_F(PointerEvents, ToggleGroupsKeepOneOnAndReportTheSwitchOffFirst) {
  GameObject& groupObject = makeRect(*layers[1], "Modes", {0, 0}, {900, 200});
  ToggleGroup& group = groupObject.addComponent<ToggleGroup>();
  std::vector<Toggle*> toggles;
  for (int i = 0; i < 3; ++i) {
    std::string name = "Toggle_" + std::to_string(i + 1);
    // The toggles are centred at x = 240, 540 and 840, which the taps below aim at.
    GameObject& object = imageAt(groupObject, name, {-300.0f + 300.0f * i, 0}, {200, 200});
    Toggle& toggle = object.addComponent<Toggle>();
    toggle.setGroup(&group);
    // The name is captured by value because the loop's string is gone by the time the listener
    // runs.
    toggle.addValueChangedListener(
        [this, name](bool on) { journal.push_back(name + (on ? ":on" : ":off")); });
    toggles.push_back(&toggle);
  }
  engine.runFrames(1);  // the group starts: with none on, the first is switched on
  EXPECT_EQ(journal, (Names{"Toggle_1:on"}));

  journal.clear();
  tap({540, 960});  // Toggle_2
  // The old toggle reports off before the new one reports on, so listeners can put the old choice
  // away before they set up the new one.
  EXPECT_EQ(journal, (Names{"Toggle_1:off", "Toggle_2:on"}));
  EXPECT_FALSE(toggles[0]->isOn());
  EXPECT_TRUE(toggles[1]->isOn());

  journal.clear();
  tap({540, 960});  // the one that is on cannot be switched off
  EXPECT_TRUE(toggles[1]->isOn());
  // The state stays the same, but the listener hears "on" once more and has to cope with the
  // repeat.
  EXPECT_EQ(journal, (Names{"Toggle_2:on"}));

  journal.clear();
  // The silence covers the toggle that gives way too: Toggle_2 goes off and its listener hears
  // nothing.
  toggles[2]->setIsOn(true, false);  // without telling anyone
  toggles[0]->setIsOn(false);        // already off: nothing to report
  EXPECT_TRUE(journal.empty());
  EXPECT_EQ(group.activeToggles(), (std::vector<Toggle*>{toggles[2]}));

  // With switching off allowed, a tap on the toggle that is on leaves the group with none.
  group.setAllowSwitchOff(true);
  tap({540 + 300, 960});
  EXPECT_EQ(journal, (Names{"Toggle_3:off"}));
  EXPECT_FALSE(group.anyTogglesOn());
}

TEST_F(PointerEvents, DraggingScrollsTheContentWithinItsBoundsAndCancelsTheClick) {
  GameObject& view = makeRect(*layers[1], "Scroll", {0, 0}, {400, 400});
  // The content has no graphic, so this image is what takes a press that misses the row.
  view.addComponent<ui::Image>();
  view.addComponent<RectMask>();
  ScrollRect& scroll = view.addComponent<ScrollRect>();
  scroll.setHorizontal(false);
  GameObject& contentObject = makeRect(view, "Content", {0, 0}, {400, 1000});
  RectTransform& content = RectTransform::of(contentObject);
  // Anchored to the viewport's top edge with its pivot at its own top, the content stands at y = 0
  // when unscrolled, and y grows as it moves up. The size delta of 0 across keeps it as wide as
  // the viewport.
  content.setAnchorMin({0, 1});
  content.setAnchorMax({1, 1});
  content.setPivot({0.5f, 1});
  content.setSizeDelta({0, 1000});
  scroll.setContent(&content);
  GameObject& row = imageAt(contentObject, "BtnRow", {0, -100}, {400, 100});
  RectTransform::of(row).setAnchorMin({0.5f, 1});  // hangs from the content's top
  RectTransform::of(row).setAnchorMax({0.5f, 1});
  int clicks = 0;
  row.addComponent<Button>().addClickListener([&] { ++clicks; });

  Vec2 rowCentre = RectTransform::of(row).screenRect().center();
  press(rowCentre);
  pointerAt(rowCentre + Vec2{0, 4});  // under the drag threshold
  EXPECT_NEAR(content.anchoredPosition().y, 0, 0.01f);
  // Past the threshold the content follows from the point of the press: it stands at 104, so the
  // first 4 are not lost.
  pointerAt(rowCentre + Vec2{0, 104});
  EXPECT_NEAR(content.anchoredPosition().y, 104, 0.01f);
  release(rowCentre + Vec2{0, 104});
  EXPECT_EQ(clicks, 0);

  // Far past the end: the content's bottom edge stops at the viewport's.
  press(centre);
  pointerAt(centre + Vec2{0, 20});
  // From 104 this would take the content to 2104, but the limit is its height less the viewport's,
  // 1000 - 400 = 600.
  pointerAt(centre + Vec2{0, 2000});
  release(centre + Vec2{0, 2000});
  EXPECT_NEAR(content.anchoredPosition().y, 600, 0.01f);
  // And back past the start.
  press(centre);
  pointerAt(centre - Vec2{0, 20});
  // 600 - 2000 would be -1400; the content is held at 0, with its top against the viewport's top.
  pointerAt(centre - Vec2{0, 2000});
  release(centre - Vec2{0, 2000});
  EXPECT_NEAR(content.anchoredPosition().y, 0, 0.01f);
}
