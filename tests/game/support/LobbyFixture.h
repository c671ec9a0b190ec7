#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "engine/core/Input.h"
#include "engine/core/Settings.h"
#include "engine/net/HttpModule.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/data/ConfigManger.h"
#include "game/flow/SenceManger.h"
#include "game/foundation/AudioManager.h"
#include "game/foundation/UIManager.h"
#include "game/online/TimeManager.h"
#include "tests/game/support/FakeVideoFront.h"
#include "tests/game/support/GameFixture.h"
#include "tests/game/support/LoopbackDateServer.h"

// A signed-in player in front of the lobby's shipped panels: the sound manager, a
// server clock that reads a loopback web server, a rewarded-video front the test
// drives, and pointer clicks on named controls.
class LobbyFixture : public GameFixture {
 protected:
  static constexpr const char* kDate = "Fri, 18 Dec 2026 08:00:00 GMT";

  void SetUp() override {
    GameFixture::SetUp();
    engine->registry().add<FakeVideoFront>();
    server = std::make_unique<LoopbackDateServer>(kDate);
    engine->module<engine::HttpModule>()->setOnline(true);
    engine::GameObject& services = engine::GameObject::create("GameServices");
    services.addComponent<AudioManager>();
    video = &services.addComponent<FakeVideoFront>();
    SenceManger::Instance().ADExample = video;
    newClock(true);
    ConfigManger::Instance().ReadJson("player");
  }
  void TearDown() override {
    GameFixture::TearDown();
    server.reset();
    engine::Settings::clear();
  }

  // A new server clock (the last one made is the registered one) that asks the
  // loopback server, or a port where nobody answers.
  TimeManager& newClock(bool answering) {
    std::string site = answering ? server->url() : "http://127.0.0.1:1/";
    engine::Json sites = engine::Json::array();
    for (int i = 0; i < 5; ++i)
      sites.push(engine::Json(site));
    engine::Settings::set("time.sites", sites);
    return engine::GameObject::create("Clock").addComponent<TimeManager>();
  }

  // Real frames until the clock has read the loopback server.
  void waitForServerTime() {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!TimeManager::Current().IsGetServerTime(false) &&
           std::chrono::steady_clock::now() < deadline) {
      engine->runFrames(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    ASSERT_TRUE(TimeManager::Current().IsGetServerTime(false));
  }
  std::int64_t now() { return TimeManager::Current().GetServerTime(); }

  template <class T>
  T& open(UILayer_Enum layer) {
    UIManager::Instance().ShowPanel<T>(layer);
    engine->runFrames(1);
    return *UIManager::Instance().GetPanel<T>();
  }
  template <class T>
  T* panel() {
    return UIManager::Instance().GetPanel<T>();
  }

  // Presses and releases the pointer on the middle of the panel's named button.
  void click(UIPanelBase& panel, const std::string& control) {
    auto* button = panel.GetControl<engine::ui::Button>(control);
    ASSERT_NE(button, nullptr) << control;
    ASSERT_TRUE(button->gameObject().activeInHierarchy()) << control << " is hidden";
    engine::Rect r = engine::ui::RectTransform::of(button->gameObject()).screenRect();
    engine::Input::movePointer({r.x + r.width / 2, r.y + r.height / 2});
    engine::Input::pressButton(0);
    engine->runFrames(1);
    engine::Input::releaseButton(0);
    engine->runFrames(1);
  }

  // The video asked for last is watched to the end; its reward follows a frame later.
  void watchVideo() {
    SenceManger::Instance().OnVideoComplete();
    engine->runFrames(2);
  }

  ::UserData& user() { return ConfigManger::Instance().UserData; }
  ::UserData saved() {
    ::UserData inMemory = user();
    ConfigManger::Instance().ReadJson("player");
    ::UserData onDisk = user();
    user() = inMemory;
    return onDisk;
  }

  std::unique_ptr<LoopbackDateServer> server;
  FakeVideoFront* video = nullptr;
};
