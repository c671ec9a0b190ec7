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
#include "tests/game/support/StandInPanel.h"

// The lobby scene with the run's state as the race panel leaves it at the end of a
// run, a video front that a test completes by hand, and stand-ins for the panels
// of other parts of the game.
class RunEndFixture : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    overlay = std::make_unique<AssetOverlay>();
    StandInPanel::standIn(*engine, *overlay, {"LoginPanel", "LobbyPanel", "BattlePanel"});
    engine->loadScene("Scenes/Main");
    engine->runFrames(2);
    front = &FakeVideoFront::takeOverFromScene(*engine);
    ConfigManger::Instance().ReadJson("run-end");
  }
  void TearDown() override {
    overlay.reset();
    GameFixture::TearDown();
  }

  SenceManger& run() { return SenceManger::Instance(); }
  int& money() { return ConfigManger::Instance().UserData.CurMoney; }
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
