/*
 * Sets the clock in awake, opens the first panels and the music in start, and stops that music in
 * onDestroy.
 */
#include "game/flow/Main.h"

#include "engine/core/Clock.h"
#include "engine/core/Settings.h"
#include "engine/sdk/SignInService.h"
#include "game/data/ConfigManger.h"
#include "game/foundation/AudioManager.h"
#include "game/foundation/UIManager.h"

void Main::awake() {
  engine::Time::setTimeScale(1.0f);
  engine::Time::setTargetFrameRate(30);
}

void Main::start() {
  ConfigManger& config = ConfigManger::Instance();
  // Later visits to the lobby find the flag set and skip both sign-in and the panels.
  if (!config.InGame) {
    config.InGame = true;
    engine::SignInService::Config signIn;
    signIn.clientId = engine::Settings::getString("signin.clientId");
    signIn.clientToken = engine::Settings::getString("signin.clientToken");
    signIn.serverUrl = engine::Settings::getString("signin.serverUrl");
    signIn.region = engine::SignInService::Region::MainlandChina;
    engine::SignInService::initialize(signIn);
    UIManager::Instance().ShowPanel<UIPanelBase>("LoginPanel", UILayer_Enum::Middle);
    UIManager::Instance().ShowPanel<UIPanelBase>("SystemPanel", UILayer_Enum::System);
  }
  // Outside the branch, because onDestroy stops the track whenever this component goes, so each
  // new lobby must start it again.
  AudioManager::Current().PlayAudio("Login", true, 0.5f);
}

void Main::onDestroy() {
  AudioManager::Current().PauseAudio("Login");
}
