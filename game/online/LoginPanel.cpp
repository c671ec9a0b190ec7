#include "game/online/LoginPanel.h"

#include <exception>
#include <optional>

#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/platform/Browser.h"
#include "engine/sdk/SignInError.h"
#include "engine/sdk/SignInService.h"
#include "engine/tasks/Routines.h"
#include "game/data/ConfigManger.h"
#include "game/foundation/GameUtil.h"
#include "game/foundation/UIManager.h"

void LoginPanel::start() {
  engine::Routines::start(CheckLogin(), gameObject());
}

engine::Routine LoginPanel::CheckLogin() {
  std::optional<engine::SignInUser> user = co_await engine::SignInService::currentUser();
  if (user) {
    engine::Log::debug("已登录");
    GameUtil::ShowTips("已登录");
    OnInGame(*user);
  } else {
    engine::Log::debug("当前未登录");
    GameUtil::ShowTips("当前未登录");
  }
}

void LoginPanel::OnClick(const std::string& btnName, engine::ui::Button* button) {
  UIPanelBase::OnClick(btnName, button);
  engine::Log::debug("btnName:", btnName);
  if (btnName == Btn_1.Name()) {
    engine::Routines::start(OnLogin(), gameObject());
  } else if (btnName == BtnW_1.Name()) {
    OpenDocument(kDocument1Setting);
  } else if (btnName == BtnW_2.Name()) {
    OpenDocument(kDocument2Setting);
  }
}

engine::Routine LoginPanel::OnLogin() {
  try {
    std::optional<engine::SignInUser> user = co_await engine::SignInService::loginWithStore();
    OnInGame(user.value());
  } catch (const engine::SignInError& e) {
    engine::Log::debug("encounter exception:", e.code(), " message:", e.message());
    if (e.code() == engine::SignInError::kCancelled) {
      engine::Log::debug("登录取消");
      GameUtil::ShowTips("登录取消");
    }
  } catch (const std::exception& e) {
    // The player is told nothing and stays on the panel; the developer still needs
    // to know why the game was not entered.
    engine::Log::error("entering the game after sign-in failed: ", e.what());
  }
}

void LoginPanel::OnInGame(const engine::SignInUser& user) {
  const std::string objectId = user.objectId;
  // The profile is read with the account, though nothing shows it yet.
  [[maybe_unused]] const std::string nickname = user.attribute("nickname");
  [[maybe_unused]] const std::string avatar = user.attribute("avatar");
  ConfigManger::Instance().ReadJson(objectId);
  UIManager::Instance().ShowPanel<UIPanelBase>("LobbyPanel", UILayer_Enum::Middle);
  UIManager::Instance().HidePanel<LoginPanel>(true);
}

void LoginPanel::OpenDocument(const char* setting) {
  std::string url = engine::Settings::getString(setting);
  // The addresses come from a settings file the player can edit: only a secure web
  // address reaches the browser.
  if (url.rfind("https://", 0) != 0) {
    engine::Log::error("the document address in \"", setting, "\" is not an https address");
    return;
  }
  engine::Browser::openUrl(url);
}
