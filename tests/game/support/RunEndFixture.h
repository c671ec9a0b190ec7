#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/sdk/AdSdk.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/data/ConfigManger.h"
#include "game/flow/SenceManger.h"
#include "game/foundation/UIManager.h"
#include "tests/game/support/AssetOverlay.h"
#include "tests/game/support/FakeVideoFront.h"
#include "tests/game/support/GameFixture.h"

// The lobby scene with the run's state as the race panel leaves it at the end of a
// run, a video front that a test completes by hand, and stand-ins for the panels
// of other parts of the game.
class RunEndFixture : public GameFixture {
 protected:
  class StandInPanel : public UIPanelBase {
    ENGINE_COMPONENT(StandInPanel)
  };

  void SetUp() override {
    GameFixture::SetUp();
    engine->registry().add<StandInPanel>();
    overlay = std::make_unique<AssetOverlay>();
    for (const char* name : {"LoginPanel", "LobbyPanel", "BattlePanel"}) {
      overlay->write(
          std::string("Prefabs/UI/") + name + ".json",
          R"({ "components": [ { "type": "RectTransform" }, { "type": "StandInPanel" } ] })");
    }
    engine->loadScene("Scenes/Main");
    engine->runFrames(2);
    // The scene's own front registers a frame after its service answers; the fake
    // takes its place after that.
    engine::AdSdk::waitUntilStarted();
    engine->runFrames(1);
    ConfigManger::Instance().ReadJson("run-end");
    engine::GameObject& ads = engine::GameObject::create("Ads");
    engine::GameObject::dontDestroyOnLoad(ads);
    front = &ads.addComponent<FakeVideoFront>();
    SenceManger::Instance().ADExample = front;
  }
  void TearDown() override {
    overlay.reset();
    GameFixture::TearDown();
  }

  SenceManger& run() { return SenceManger::Instance(); }
  int& money() { return ConfigManger::Instance().UserData.CurMoney; }
  bool panelOpen(const std::string& name) {
    return UIManager::Instance().GetPanel<UIPanelBase>(name) != nullptr;
  }
  UIPanelBase& panel(const std::string& name) {
    auto* open = UIManager::Instance().GetPanel<UIPanelBase>(name);
    if (!open)
      throw std::runtime_error("panel " + name + " is not open");
    return *open;
  }
  std::string text(const std::string& panelName, const std::string& control) {
    return panel(panelName).GetControl<engine::ui::Text>(control)->text();
  }
  engine::ui::Button& button(const std::string& panelName, const std::string& control) {
    return *panel(panelName).GetControl<engine::ui::Button>(control);
  }
  void click(const std::string& panelName, const std::string& control) {
    button(panelName, control).click();
  }
  // The network reports the video watched to the end; the relay pays a frame later.
  void completeVideo() {
    run().OnVideoComplete();
    engine->runFrames(2);
  }
  // `act` falls between the report and the payment: the reward runs in the next
  // frame, while a panel closed by `act` still exists (it goes at that frame's end).
  void completeVideoAround(const std::function<void()>& act) {
    run().OnVideoComplete();
    act();
    engine->runFrames(2);
  }

  std::unique_ptr<AssetOverlay> overlay;
  FakeVideoFront* front = nullptr;
};
