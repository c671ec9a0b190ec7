/*
 * Checks that destroyed panels are not called back, either by the message lists or by their own
 * buttons. ForgetfulPanel subscribes in awake and never unsubscribes, so any protection must come
 * from the lists and the control bindings. Both the panel and the test write to or read from one
 * log, heard. Destruction takes effect at the end of a frame, so the tests compare behaviour
 * before and after running one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "game/foundation/AudioManager.h"
#include "game/foundation/MessageManager.h"
#include "game/foundation/UIManager.h"
#include "tests/game/support/AssetOverlay.h"
#include "tests/game/support/GameFixture.h"

namespace {

std::vector<std::string> heard;

// A panel that subscribes when created and forgets to unsubscribe.
class ForgetfulPanel : public UIPanelBase {
  ENGINE_COMPONENT(ForgetfulPanel)
 public:
  void OnTips(const MessageManager::TipsMessage& m) { heard.push_back("tip:" + m.StrTips); }
  void OnCurrency() { heard.push_back("currency"); }

 protected:
  void awake() override {
    UIPanelBase::awake();
    auto& bus = MessageManager::Instance();
    bus.OnTipsMessageHandler.subscribe(this, &ForgetfulPanel::OnTips);
    bus.OnUpdateCurrencyMessageHandler.subscribe(this, &ForgetfulPanel::OnCurrency);
  }
  void OnClick(const std::string& name, engine::ui::Button* button) override {
    UIPanelBase::OnClick(name, button);
    heard.push_back("click:" + name);
  }
};

class PanelCallbacks : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    heard.clear();
    // The template names this component by type, so the type is registered before any panel is
    // built from it.
    engine->registry().add<ForgetfulPanel>();
    overlay = std::make_unique<AssetOverlay>();
    // The path matches the class name, which lets ShowPanel find the template without being given
    // a name.
    overlay->write("Prefabs/UI/ForgetfulPanel.json", R"({
      "name": "ForgetfulPanel",
      "components": [ { "type": "RectTransform" }, { "type": "ForgetfulPanel" } ],
      "children": [ { "name": "BtnClose",
        "components": [ { "type": "RectTransform" }, { "type": "Button" } ] } ] })");
    // Button clicks on a panel play a sound, so an AudioManager is put in place for the click
    // test.
    engine::GameObject::create("Sound").addComponent<AudioManager>();
  }
  void TearDown() override {
    overlay.reset();
    GameFixture::TearDown();
  }
  static void publishBoth() {
    auto& bus = MessageManager::Instance();
    MessageManager::TipsMessage tip;
    tip.StrTips = "灵石不足";
    bus.OnTipsMessageHandler.publish(tip);
    bus.OnUpdateCurrencyMessageHandler.publish();
  }
  std::unique_ptr<AssetOverlay> overlay;
};

}  // namespace

TEST_F(PanelCallbacks, ADestroyedPanelStillListedIsNeverCalled) {
  UIManager::Instance().ShowPanel<ForgetfulPanel>(UILayer_Enum::Middle);
  publishBoth();
  EXPECT_EQ(heard, (std::vector<std::string>{"tip:灵石不足", "currency"}));

  TipLog log;  // a plain receiver, subscribed after the panel
  UIManager::Instance().HidePanel<ForgetfulPanel>(true);
  heard.clear();
  publishBoth();  // destroyed at the end of the frame: until then it still answers
  // One tip and one currency message: the hidden panel is still alive in this frame.
  EXPECT_EQ(heard.size(), 2u);
  engine->runFrames(1);

  heard.clear();
  publishBoth();
  EXPECT_TRUE(heard.empty());
  // The log joined after the first publishBoth call, so it holds the tips of the second and third.
  EXPECT_EQ(log.tips, (std::vector<std::string>{"灵石不足", "灵石不足"}));
  // Nobody is left to hear a currency change, so publishers build nothing.
  EXPECT_TRUE(MessageManager::Instance().OnUpdateCurrencyMessageHandler.empty());
  // The plain receiver's subscription survives; the panel's entry has dropped out although nothing
  // unsubscribed it.
  EXPECT_EQ(MessageManager::Instance().OnTipsMessageHandler.size(), 1u);
}

TEST_F(PanelCallbacks, AButtonThatOutlivesItsPanelCallsNobody) {
  UIManager::Instance().ShowPanel<ForgetfulPanel>(UILayer_Enum::Middle);
  auto* panel = UIManager::Instance().GetPanel<ForgetfulPanel>();
  ASSERT_NE(panel, nullptr);
  auto* button = panel->GetControl<engine::ui::Button>("BtnClose");
  ASSERT_NE(button, nullptr);
  button->click();
  // This first click proves the button is wired to the panel, so the later silence means
  // something.
  EXPECT_EQ(heard, (std::vector<std::string>{"click:BtnClose"}));

  engine::GameObject::destroy(*panel);  // the panel class alone; its controls stay
  engine->runFrames(1);
  heard.clear();
  // The button still exists and is clicked as before, but its handler belonged to the destroyed
  // panel and is skipped.
  button->click();
  EXPECT_TRUE(heard.empty());
}
