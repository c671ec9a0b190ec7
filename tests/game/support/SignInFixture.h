#pragma once

#include <fstream>
#include <memory>
#include <string>

#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/sdk/SignInService.h"
#include "engine/ui/RectTransform.h"
#include "game/data/ConfigManger.h"
#include "game/foundation/AudioManager.h"
#include "game/foundation/UIManager.h"
#include "game/online/LoginPanel.h"
#include "tests/game/support/GameFixture.h"

// The shipped sign-in panel on its layer, with an initialised sign-in service, a sound
// manager, the shipped lobby behind it and every log line and tip kept.
class SignInFixture : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    engine::GameObject::create("Sound").addComponent<AudioManager>();
    engine::SignInService::initialize({"flyingswordlocal01", "token", "https://signin.invalid",
                                       engine::SignInService::Region::MainlandChina});
    engine::Log::setMinimumLevel(engine::LogLevel::Debug);
    engine::Log::setCapture(&log);
  }
  void TearDown() override {
    engine::Log::setCapture(nullptr);
    engine::Log::setMinimumLevel(engine::LogLevel::Info);
    GameFixture::TearDown();
  }

  void showPanel() { UIManager::Instance().ShowPanel<LoginPanel>(UILayer_Enum::Middle); }
  LoginPanel* panel() { return UIManager::Instance().GetPanel<LoginPanel>(); }
  // An account the device already knows, the current one or not, whose save holds
  // `money` stones.
  void knownAccount(const std::string& id, const std::string& nickname, int money, bool current) {
    std::ofstream(engine::SignInService::accountsFile())
        << R"({"current": ")" << (current ? id : "") << R"(", "accounts": [{"objectId": ")" << id
        << R"(", "nickname": ")" << nickname << R"(", "avatar": ""}]})";
    ConfigManger& config = ConfigManger::Instance();
    config.ReadJson(id);
    config.UserData.CurMoney = money;
    config.SaveJson();
    config.ReadJson("0");  // back to the state before sign-in
  }
  int playCount(const std::string& sound) {
    engine::AudioSource* source = AudioManager::Instance()->SourceOf(sound);
    return source ? source->playCount() : 0;
  }
  // A press and release of the pointer on the middle of a control, one frame each.
  void tap(engine::GameObject& control) {
    engine::Rect r = engine::ui::RectTransform::of(control).screenRect();
    engine::Vec2 centre{r.x + r.width * 0.5f, r.y + r.height * 0.5f};
    engine::Input::movePointer(centre);
    engine::Input::pressButton(0);
    engine->runFrames(1);
    engine::Input::releaseButton(0);
    engine->runFrames(1);
  }
  bool logged(const std::string& text) const { return log.find(text) != std::string::npos; }

  std::string log;
};
