/*
 * Checks how a panel's declared control members bind to the objects in its template. Each member
 * registers itself with its panel under a name and a kind, and is bound once the template is
 * instantiated. Anything that finds no match is collected in MissingControls, and throws only when
 * it is used. The template deliberately lacks some controls, hides one and repeats a name, so that
 * both outcomes show up on a single panel.
 */
#include <gtest/gtest.h>

#include "engine/assets/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/foundation/NumberedControls.h"
#include "game/foundation/PanelControl.h"
#include "tests/game/support/AssetOverlay.h"
#include "tests/game/support/GameFixture.h"

namespace {

class DeclaringPanel : public UIPanelBase {
  ENGINE_COMPONENT(DeclaringPanel)
 public:
  // Passing this lets the control register with the panel while the panel is being constructed.
  PanelControl<engine::ui::Text> TxtName{this, "TxtName"};
  PanelControl<engine::ui::Button> BtnEnter{this, "BtnEnter"};  // only an image of that name
  // Covers the numbers 1 to 3, both included. Every item is also expected to have a child called
  // "Selected".
  NumberedControls<engine::ui::Button> BtnComItem_{this, "BtnComItem_", 1, 3, {"Selected"}};
  PanelControl<engine::ui::Toggle> Toggle_1{this, "Toggle_1"};
};

// BtnComItem_3 is missing and BtnComItem_2 has no "Selected"; TxtName comes twice.
const char* kTemplate = R"({
  "name": "DeclaringPanel", "components": [ { "type": "RectTransform" }, { "type": "DeclaringPanel" } ],
  "children": [
    { "name": "Header", "children": [
      { "name": "TxtName", "components": [ { "type": "Text", "text": "first" } ] } ] },
    { "name": "TxtName", "components": [ { "type": "Text", "text": "second" } ] },
    { "name": "BtnEnter", "components": [ { "type": "Image" } ] },
    { "name": "BtnComItem_1", "components": [ { "type": "Image" }, { "type": "Button" } ],
      "children": [ { "name": "Selected", "components": [ { "type": "Image" } ] } ] },
    { "name": "BtnComItem_2", "components": [ { "type": "Image" }, { "type": "Button" } ] },
    { "name": "Toggle_1", "active": false, "components": [ { "type": "Image" }, { "type": "Toggle" } ] }
  ]
})";

class PanelControls : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    // Must come before instantiate, since the template refers to the component by its type name.
    engine->registry().add<DeclaringPanel>();
    overlay = std::make_unique<AssetOverlay>();
    overlay->write("Prefabs/UI/DeclaringPanel.json", kTemplate);
    panel =
        engine::Resources::instantiate("Prefabs/UI/DeclaringPanel").getComponent<DeclaringPanel>();
  }
  void TearDown() override {
    overlay.reset();
    GameFixture::TearDown();
  }
  std::unique_ptr<AssetOverlay> overlay;
  DeclaringPanel* panel = nullptr;
};

}  // namespace

TEST_F(PanelControls, DeclaredControlsBindToTheFirstControlOfTheirNameAndKind) {
  ASSERT_NE(panel, nullptr);
  // One text, one button, three numbered buttons and one toggle make six; controls missing from
  // the template count as well.
  EXPECT_EQ(panel->DeclaredControls().size(), 6u);
  // The nested text under Header wins over the one directly below the root, because the search
  // goes down into Header before moving on to its siblings.
  EXPECT_EQ(panel->TxtName->text(), "first");
  EXPECT_EQ(panel->TxtName.get(), panel->GetControl<engine::ui::Text>("TxtName"));
  EXPECT_NE(panel->Toggle_1.get(), nullptr);  // inactive controls are indexed too
  EXPECT_EQ(panel->BtnComItem_[1].Name(), "BtnComItem_1");
  EXPECT_EQ(&panel->BtnComItem_[1].Child("Selected"),
            &panel->transform().find("BtnComItem_1/Selected")->gameObject());
  // The kind comes from the declaration, so it can be read even though this control is not bound.
  EXPECT_STREQ(panel->BtnEnter.Kind(), "Button");
}

TEST_F(PanelControls, WhatTheTemplateLacksIsListedAndThrowsWhenUsed) {
  // The list follows declaration order. For BtnComItem_2 the button itself is found and just its
  // child is reported.
  EXPECT_EQ(panel->MissingControls(),
            (std::vector<std::string>{"no Button \"BtnEnter\"",
                                      "Button \"BtnComItem_2\" has no child \"Selected\"",
                                      "no Button \"BtnComItem_3\""}));
  EXPECT_FALSE(panel->BtnEnter);
  try {
    // The arrow operator throws before click is reached, and the message names both the panel and
    // the control.
    panel->BtnEnter->click();
    FAIL() << "no exception";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "DeclaringPanel has no Button \"BtnEnter\" in its template");
  }
  // A valid number with a missing child gives a runtime_error, while the numbers 4 and 0 lie
  // outside 1 to 3 and give out_of_range.
  EXPECT_THROW(panel->BtnComItem_[2].Child("Selected"), std::runtime_error);
  EXPECT_THROW(panel->BtnComItem_[4], std::out_of_range);
  EXPECT_THROW(panel->BtnComItem_[0], std::out_of_range);
}

TEST_F(PanelControls, AControlDestroyedLaterReadsAsGone) {
  engine::GameObject::destroy(panel->transform().find("Header/TxtName")->gameObject());
  engine->runFrames(1);
  // The second TxtName is still in the hierarchy, but a control does not rebind to it once its
  // first match is destroyed.
  EXPECT_FALSE(panel->TxtName);
  EXPECT_THROW(panel->TxtName->text(), std::runtime_error);
}
