/*
 * Builds a UI panel from a JSON template and checks the built objects, the draw calls they lead to
 * and the tweens that change them. The fixture writes the template and one sprite into temporary
 * assets, and its tests reach both by asset path. Building, drawing and animating are checked
 * apart: one test reads component fields, one records what the canvas draws, one steps the engine
 * clock. The last test leaves the fixture out and loads the game's own assets with an engine it
 * sets up itself.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichText.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UiTween.h"
#include "tests/engine/support/TempAssets.h"
#include "tests/engine/ui/RecordingDraw2D.h"
#include "tests/engine/ui/UiFixture.h"

using namespace engine;
using namespace engine::ui;

namespace {

// Paths to other objects, such as Modes/Toggle_1/Check, are written from the panel's root, even on
// a component deep inside it. The fixture writes no file for UI/Test/Missing, which brings out the
// placeholder. The tests rely on the order of the children and on the numbers here, so a change to
// either shifts draw-call indexes and expected values.
const char* kPanel = R"({
  "name": "DemoPanel",
  "components": [
    { "type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0] },
    { "type": "Image", "sprite": "UI/Test/Frame", "color": [1, 1, 1, 0.5] }
  ],
  "children": [
    { "name": "BtnClose", "components": [
        { "type": "RectTransform", "anchorMin": [1, 1], "anchorMax": [1, 1], "pivot": [1, 1],
          "anchoredPosition": [-10, -10], "sizeDelta": [80, 80] },
        { "type": "Image", "sprite": "UI/Test/Missing" },
        { "type": "Button", "pressedColor": [0.5, 0.5, 0.5, 1] } ] },
    { "name": "TxtMoney", "components": [
        { "type": "RectTransform", "sizeDelta": [300, 60] },
        { "type": "RichText", "text": "<color=#ffcc00>120</color>", "fontSize": 40,
          "alignment": "MiddleRight" } ] },
    { "name": "SkillCD", "components": [
        { "type": "RectTransform", "sizeDelta": [100, 100], "anchoredPosition": [0, -300] },
        { "type": "Image", "imageType": "Filled", "fillMethod": "Radial360", "fillAmount": 0.25 } ] },
    { "name": "Modes", "components": [ { "type": "RectTransform" }, { "type": "ToggleGroup" } ],
      "children": [
        { "name": "Toggle_1", "components": [
            { "type": "RectTransform" }, { "type": "Image" },
            { "type": "Toggle", "group": "Modes", "graphic": "Modes/Toggle_1/Check", "isOn": true } ],
          "children": [ { "name": "Check", "components": [ { "type": "Image" } ] } ] }
      ] },
    { "name": "List", "components": [
        { "type": "RectTransform", "sizeDelta": [400, 200], "anchoredPosition": [0, 400] },
        { "type": "RectMask" },
        { "type": "ScrollRect", "content": "List/Content", "horizontal": false } ],
      "children": [ { "name": "Content", "components": [
          { "type": "RectTransform", "sizeDelta": [400, 600] }, { "type": "Image" } ] } ] }
  ]
})";

class PanelTemplate : public uitest::UiFixture {
 protected:
  // The files must exist before a test instantiates the panel. GoogleTest constructs the fixture
  // anew for each test, so each one starts with both files written.
  PanelTemplate() {
    assets.write("Prefabs/UI/DemoPanel.json", kPanel);
    // Solid green, 8 by 4. The colour has no alpha here, and the first test reads it back as 1.
    assets.write("UI/Test/Frame.json",
                 R"({ "size": [8, 4], "layers": [ { "shape": "solid", "color": [0, 1, 0] } ] })");
  }
  enginetest::TempAssets assets;
};

}  // namespace

TEST_F(PanelTemplate, AJsonTemplateBuildsTheControlsWithTheirFieldsAndReferences) {
  std::string log;
  // Captures the log while the panel is built, so that the search below finds the message about
  // the missing sprite. The capture writes to a local string and has to end before that string
  // goes away.
  Log::setCapture(&log);
  GameObject& panel = Resources::instantiate("Prefabs/UI/DemoPanel");
  Log::setCapture(nullptr);

  // Written as ui::Image because engine::Image, the pixel picture, is in scope as well and the
  // bare name would be ambiguous.
  ui::Image* frame = panel.getComponent<ui::Image>();
  ASSERT_NE(frame, nullptr);
  EXPECT_FALSE(frame->sprite().placeholder);
  EXPECT_EQ(frame->sprite().size(), (Vec2{8, 4}));
  // The pixel is the sprite's own green; the half-transparent tint of the Image component is not
  // mixed in until drawing.
  EXPECT_EQ(frame->sprite().texture->pixel(0, 0), (Color{0, 1, 0, 1}));

  GameObject& close = panel.transform().find("BtnClose")->gameObject();
  EXPECT_TRUE(close.getComponent<ui::Image>()->sprite().placeholder);  // missing, yet shown
  EXPECT_NE(log.find("UI/Test/Missing"), std::string::npos);
  // tryLoad comes back empty for the same path that gave the panel a placeholder, so it can tell
  // whether a sprite exists.
  EXPECT_FALSE(SpriteLibrary::tryLoad("UI/Test/Missing"));
  Button* button = close.getComponent<Button>();
  ASSERT_NE(button, nullptr);
  // The template names no target graphic, so the button has taken the Image on its own object.
  EXPECT_EQ(button->targetGraphic(), close.getComponent<ui::Image>());
  EXPECT_EQ(button->pressedColor, (Color{0.5f, 0.5f, 0.5f, 1}));

  // A rich-text label is a kind of text label.
  GameObject& money = panel.transform().find("TxtMoney")->gameObject();
  ASSERT_NE(dynamic_cast<RichText*>(money.getComponent<Text>()), nullptr);
  EXPECT_EQ(money.getComponent<Text>()->alignment(), TextAnchor::MiddleRight);

  ui::Image* cd = panel.transform().find("SkillCD")->gameObject().getComponent<ui::Image>();
  EXPECT_EQ(cd->type(), ImageType::Filled);
  EXPECT_EQ(cd->fillMethod(), FillMethod::Radial360);
  EXPECT_FLOAT_EQ(cd->fillAmount(), 0.25f);

  Toggle* toggle = panel.transform().find("Modes/Toggle_1")->gameObject().getComponent<Toggle>();
  EXPECT_EQ(toggle->group(),
            panel.transform().find("Modes")->gameObject().getComponent<ToggleGroup>());
  EXPECT_TRUE(toggle->isOn());
  EXPECT_TRUE(toggle->graphic()->enabled());
  // The toggle has already joined its group, though the test has run no frame.
  EXPECT_EQ(toggle->group()->toggles().size(), 1u);

  ScrollRect* list = panel.transform().find("List")->gameObject().getComponent<ScrollRect>();
  EXPECT_EQ(list->content(),
            panel.transform().find("List/Content")->gameObject().getComponent<RectTransform>());
  EXPECT_FALSE(list->horizontal());

  // A copy of the live panel carries the same fields.
  GameObject& copy = Resources::instantiate(panel);
  EXPECT_EQ(copy.transform().find("TxtMoney")->gameObject().getComponent<Text>()->text(),
            "<color=#ffcc00>120</color>");
  // Comparing the pointers shows that both panels share one texture instead of each holding its
  // own pixels.
  EXPECT_EQ(copy.getComponent<ui::Image>()->sprite().texture, frame->sprite().texture);  // cached
}

TEST_F(PanelTemplate, TheCanvasDrawsThePanelInHierarchyOrderWithClipsAndFades) {
  GameObject& canvas = makeCanvas();
  GameObject& layer = makeLayer(canvas, "Middle");
  GameObject& panel = Resources::instantiate("Prefabs/UI/DemoPanel", &layer.transform());
  RectTransform::of(panel).stretchToParent();

  uitest::RecordingDraw2D draw;
  canvas.getComponent<Canvas>()->drawOverlay(draw);
  // The order of the kinds is checked first because the indexes below depend on it: 0 is the
  // frame, 2 the label and 6 the list's clip.
  std::vector<std::string> kinds;
  for (const auto& c : draw.calls)
    kinds.push_back(c.kind);
  // Frame, close button, label, cooldown, toggle and its check mark, then the clipped list.
  EXPECT_EQ(kinds,
            (std::vector<std::string>{"triangles", "triangles", "text", "triangles", "triangles",
                                      "triangles", "push", "triangles", "pop"}));
  const auto& frame = draw.calls[0];
  EXPECT_NEAR(frame.vertices[0].color.a, 0.5f, 1e-6f);
  EXPECT_EQ(frame.texture, panel.getComponent<ui::Image>()->sprite().texture.get());
  const auto& label = draw.calls[2];
  EXPECT_EQ(label.text, "<color=#ffcc00>120</color>");
  EXPECT_TRUE(label.style.richText);
  EXPECT_FLOAT_EQ(label.style.size, 40.0f);
  EXPECT_EQ(label.style.anchor, TextAnchor::MiddleRight);
  // The list is 400 by 200 and sits 400 above the centre (540, 960), so its left edge is at 540 -
  // 200 = 340 and its lower edge at 960 + 400 - 100 = 1260.
  EXPECT_EQ(draw.calls[6].box, (Rect{540 - 200, 960 + 300, 400, 200}));

  // Half-size screen: everything, text included, is drawn at half size.
  Screen::setSize(540, 960);
  CanvasGroup& group = panel.addComponent<CanvasGroup>();
  group.setAlpha(0.5f);
  // The recorder only appends, so the old calls have to go first. The references frame and label
  // point into this list and must not be used from here on.
  draw.calls.clear();
  canvas.getComponent<Canvas>()->drawOverlay(draw);
  EXPECT_FLOAT_EQ(draw.calls[2].style.size, 20.0f);
  // The alphas of the group and the image multiply: 0.5 * 0.5 = 0.25.
  EXPECT_NEAR(draw.calls[0].vertices[0].color.a, 0.25f, 1e-6f);

  // Faded out to nothing: nothing is drawn.
  group.setAlpha(0);
  draw.calls.clear();
  canvas.getComponent<Canvas>()->drawOverlay(draw);
  EXPECT_EQ(draw.calls.size(), 2u);  // only the empty clip of the list
}

TEST_F(PanelTemplate, UiTweensFadeGroupsAndFillImagesInGameTime) {
  GameObject& canvas = makeCanvas();
  CanvasGroup& group = canvas.addComponent<CanvasGroup>();
  ui::Image& gauge = makeRect(canvas, "Gauge", {0, 0}, {100, 100}).addComponent<ui::Image>();
  gauge.setType(ImageType::Filled);
  // The numbers are the end value and the duration in seconds: from 1 down to 0 in half a second.
  UiTween::fade(group, 0.0f, 0.5f).setEase(Ease::Linear);
  UiTween::fillAmount(gauge, 0.0f, 1.0f).setEase(Ease::Linear);
  // At 10 frames a second each frame adds 0.1 s. After three, the fade stands at 1 - 0.3 / 0.5 =
  // 0.4 and the fill at 1 - 0.3 = 0.7.
  engine.clock().setTargetFrameRate(10);
  engine.runFrames(3);
  EXPECT_NEAR(group.alpha(), 0.4f, 0.01f);
  EXPECT_NEAR(gauge.fillAmount(), 0.7f, 0.01f);
  // With a time scale of 0 frames still run, but game time stands still and the fill stays where
  // it was.
  engine.clock().setTimeScale(0);
  engine.runFrames(5);
  EXPECT_NEAR(gauge.fillAmount(), 0.7f, 0.01f);
  engine.clock().setTimeScale(1);
  // Ten more frames bring game time to 1.3 s, past the end of both tweens, so the values rest on
  // their targets.
  engine.runFrames(10);
  EXPECT_FLOAT_EQ(group.alpha(), 0.0f);
  EXPECT_FLOAT_EQ(gauge.fillAmount(), 0.0f);
  // A tween whose image is destroyed stops quietly.
  gauge.setFillAmount(1);
  UiTween::fillAmount(gauge, 0.0f, 1.0f);
  // The one-second tween has not run a frame yet. The gauge reference must not be used once its
  // object is gone.
  GameObject::destroy(gauge.gameObject());
  EXPECT_NO_THROW(engine.runFrames(5));
}

// The shipped sprites and the event-system template, from the game's own assets.
TEST(ShippedUiAssets, SpritesPaintAndTheEventSystemTemplateBuilds) {
  Engine engine;
  engine.addModule(std::make_unique<UiModule>());
  // The library is emptied before and after, so that cached sprites do not pass between this test
  // and others.
  SpriteLibrary::clear();
  for (const char* path :
       {"UI/Role/HeroIcon_1", "UI/Role/HeroIcon_2", "UI/Role/HeroIcon_3", "UI/Map/Map_1",
        "UI/Map/Map_2", "UI/Map/Map_3", "UI/Common/Panel", "UI/Common/Button"}) {
    Sprite sprite = SpriteLibrary::load(path);
    // A failed load stops the test here, since the lines below read through the texture pointer.
    ASSERT_TRUE(sprite) << path;
    EXPECT_FALSE(sprite.placeholder) << path;
    const engine::Image& image = *sprite.texture;
    // A mostly opaque pixel in the middle shows that something was painted there, not just that a
    // picture exists.
    EXPECT_GT(image.pixel(image.width() / 2, image.height() / 2).a, 0.5f) << path;
  }
  GameObject& events = Resources::instantiate("Prefabs/UI/EventSystem");
  EXPECT_NE(events.getComponent<EventSystem>(), nullptr);
  // The template's event system became the current one during the build, without a frame being
  // run.
  EXPECT_EQ(EventSystem::current(), events.getComponent<EventSystem>());
  SpriteLibrary::clear();
}
