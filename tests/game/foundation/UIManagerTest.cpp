/*
 * Checks how UIManager builds, registers, hides and layers panels, and how UIPanelBase finds
 * controls and forwards their events. ProbePanel logs its callbacks in a static journal, which the
 * tests compare to learn the order of calls. Panels come from templates written to an asset
 * overlay, so the overlay and the component registration must be ready before ShowPanel. An
 * AudioManager is also present, because clicks and toggles play a sound that some tests count.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "game/foundation/AudioManager.h"
#include "game/foundation/UIManager.h"
#include "tests/game/support/AssetOverlay.h"
#include "tests/game/support/GameFixture.h"

namespace {

class ProbePanel : public UIPanelBase {
  ENGINE_COMPONENT(ProbePanel)
 public:
  // Static so that it outlives the panels that write to it; SetUp clears it so that each test
  // starts empty.
  static std::vector<std::string>& journal() {
    static std::vector<std::string> j;
    return j;
  }
  int state = 0;
  void Show() override {
    UIPanelBase::Show();
    journal().push_back("show");
  }
  void ShowEnd() override { journal().push_back("showEnd"); }

 protected:
  void OnClick(const std::string& name, engine::ui::Button* button) override {
    UIPanelBase::OnClick(name, button);
    journal().push_back("click:" + name);
  }
  void OnValueChanged(const std::string& name, bool value) override {
    UIPanelBase::OnValueChanged(name, value);
    journal().push_back("toggle:" + name + (value ? ":on" : ":off"));
  }
};

// BtnClose occurs twice, once at the top and once in an inactive group, and the top one carries
// both an Image and a Button. That allows lookups by order and by kind to be told apart.
const char* kProbeTemplate = R"({
  "name": "ProbePanel", "components": [ { "type": "RectTransform" }, { "type": "ProbePanel" } ],
  "children": [
    { "name": "BtnClose", "components": [ { "type": "RectTransform" }, { "type": "Image" }, { "type": "Button" } ] },
    { "name": "Group", "active": false, "children": [
      { "name": "BtnClose", "components": [ { "type": "RectTransform" }, { "type": "Button" } ] },
      { "name": "ToggleSound", "components": [ { "type": "RectTransform" }, { "type": "Toggle" } ] }
    ] }
  ]
})";

class PanelManager : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    engine->registry().add<ProbePanel>();
    overlay = std::make_unique<AssetOverlay>();
    overlay->write("Prefabs/UI/ProbePanel.json", kProbeTemplate);
    // A template that loads but has no panel component, for the failure case at the end.
    overlay->write("Prefabs/UI/Bare.json",
                   R"({ "name": "Bare", "components": [ { "type": "RectTransform" } ] })");
    engine::GameObject::create("Sound").addComponent<AudioManager>();
    ProbePanel::journal().clear();
  }
  void TearDown() override {
    overlay.reset();
    GameFixture::TearDown();
  }
  int buttonPlays() {
    auto* source = AudioManager::Instance()->SourceOf("Button");
    // The source does not exist until the first sound is played, which counts as zero plays.
    return source ? source->playCount() : 0;
  }
  std::unique_ptr<AssetOverlay> overlay;
};

}  // namespace

TEST_F(PanelManager, NewPanelRunsItsCallbackBeforeShowAndRegistration) {
  UIManager& ui = UIManager::Instance();
  bool sawInactive = false, sawUnregistered = false;
  ui.ShowPanel<ProbePanel>("ProbePanel", UILayer_Enum::Bottom, [&](ProbePanel* p) {
    ASSERT_NE(p, nullptr);
    sawInactive = !p->gameObject().activeSelf();
    // Looking the panel up from inside its own callback shows that registration has not happened
    // yet.
    sawUnregistered = ui.GetPanel<ProbePanel>("ProbePanel") == nullptr;
    ProbePanel::journal().push_back("callback");
  });
  EXPECT_TRUE(sawUnregistered);
  EXPECT_FALSE(sawInactive);  // the template is active: Show only keeps it so
  // On first showing the callback runs ahead of Show, so it can prepare the panel before it
  // appears.
  EXPECT_EQ(ProbePanel::journal(), (std::vector<std::string>{"callback", "show", "showEnd"}));
  ProbePanel* first = ui.GetPanel<ProbePanel>("ProbePanel");
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->transform().parent(), ui.GetLayerFather(UILayer_Enum::Bottom));

  ProbePanel::journal().clear();
  first->gameObject().setActive(false);
  // Asks for the same panel on another layer. The existing one is shown again, its callback now
  // runs after Show, and it stays under Bottom because the layer counts only when a panel is
  // built.
  ui.ShowPanel<ProbePanel>("ProbePanel", UILayer_Enum::System, [&](ProbePanel* p) {
    ProbePanel::journal().push_back(p == first ? "same" : "other");
  });
  EXPECT_EQ(ProbePanel::journal(),
            (std::vector<std::string>{"show", "same"}));  // no second ShowEnd
  EXPECT_TRUE(first->gameObject().activeSelf());
  EXPECT_EQ(first->transform().parent(), ui.GetLayerFather(UILayer_Enum::Bottom));
}

TEST_F(PanelManager, HideWithDestroyThenShowBuildsAFreshPanel) {
  UIManager& ui = UIManager::Instance();
  ui.ShowPanel<ProbePanel>("ProbePanel", UILayer_Enum::Middle);
  // A Ref turns empty when its target is destroyed, so it can be tested later where a plain
  // pointer would dangle.
  engine::Ref<ProbePanel> old(ui.GetPanel<ProbePanel>("ProbePanel"));
  // Marks this instance: a reused panel would still report 5, a newly built one reports 0.
  old->state = 5;
  ui.HidePanel("ProbePanel", true);
  ui.HidePanel("ProbePanel", true);  // harmless
  // The entry disappears at once, while the object itself lasts until the frame below has run.
  EXPECT_EQ(ui.GetPanel<ProbePanel>("ProbePanel"), nullptr);
  engine->runFrames(1);
  EXPECT_FALSE(old);
  ui.ShowPanel<ProbePanel>("ProbePanel", UILayer_Enum::Middle);
  EXPECT_EQ(ui.GetPanel<ProbePanel>("ProbePanel")->state, 0);
}

TEST_F(PanelManager, ControlsAreIndexedByNameInKindThenHierarchyOrder) {
  UIManager& ui = UIManager::Instance();
  ui.ShowPanel<ProbePanel>("ProbePanel", UILayer_Enum::Middle);
  ProbePanel* panel = ui.GetPanel<ProbePanel>("ProbePanel");
  auto* first = panel->GetControl<engine::ui::Button>("BtnClose");
  ASSERT_NE(first, nullptr);
  // The direct child is found, not the button of the same name inside Group.
  EXPECT_EQ(first->transform().parent(), &panel->transform());
  EXPECT_NE(panel->GetControl<engine::ui::Image>("BtnClose"), nullptr);
  // Lookup goes by name and kind together, so a known name with the wrong kind gives null just as
  // an unknown name does.
  EXPECT_EQ(panel->GetControl<engine::ui::Toggle>("BtnClose"), nullptr);
  EXPECT_EQ(panel->GetControl<engine::ui::Button>("Nothing"), nullptr);

  first->click();
  auto* hidden =
      panel->transform().find("Group/BtnClose")->gameObject().getComponent<engine::ui::Button>();
  hidden->click();  // inactive: no click yet
  // Activating the parent is enough, as the button itself was merely inactive through Group.
  panel->transform().find("Group")->gameObject().setActive(true);
  hidden->click();
  EXPECT_EQ(ProbePanel::journal().back(), "click:BtnClose");
  // Three clicks were made, but the one on the inactive button was dropped, leaving two in the
  // journal and two sounds.
  EXPECT_EQ(
      std::count(ProbePanel::journal().begin(), ProbePanel::journal().end(), "click:BtnClose"), 2);
  EXPECT_EQ(buttonPlays(), 2);
}

TEST_F(PanelManager, ToggleOffReportsFalseWithoutASound) {
  UIManager& ui = UIManager::Instance();
  ui.ShowPanel<ProbePanel>("ProbePanel", UILayer_Enum::Middle);
  ProbePanel* panel = ui.GetPanel<ProbePanel>("ProbePanel");
  auto* toggle = panel->GetControl<engine::ui::Toggle>("ToggleSound");
  ASSERT_NE(toggle, nullptr);
  toggle->setIsOn(true);
  toggle->setIsOn(false);
  EXPECT_EQ(ProbePanel::journal().back(), "toggle:ToggleSound:off");
  // Switching on played the one sound; switching off reached OnValueChanged with false but added
  // none.
  EXPECT_EQ(buttonPlays(), 1);
}

TEST_F(PanelManager, LayersAndFailures) {
  UIManager& ui = UIManager::Instance();
  engine::Transform& canvas = ui.canvas->transform();
  // One child per layer, in enum order from Bottom at 0 to System at 3. Siblings are drawn in
  // order, so this order decides which layer covers which.
  ASSERT_EQ(canvas.childCount(), 4);
  EXPECT_EQ(canvas.child(0), ui.GetLayerFather(UILayer_Enum::Bottom));
  EXPECT_EQ(canvas.child(3), ui.GetLayerFather(UILayer_Enum::System));
  // The value 4 is one past System, and gives null instead of an exception.
  EXPECT_EQ(ui.GetLayerFather(static_cast<UILayer_Enum>(4)), nullptr);
  EXPECT_THROW(ui.ShowPanel<ProbePanel>("NoSuchPanel", UILayer_Enum::Top), std::exception);
  // The template is found this time, but it has no ProbePanel to return, so the call fails after
  // loading.
  EXPECT_THROW(ui.ShowPanel<ProbePanel>("Bare", UILayer_Enum::Top), std::runtime_error);
  // Neither failure leaves an entry behind, so a later GetPanel cannot return a half-built panel.
  EXPECT_TRUE(ui.panelDict.empty());
}
