#pragma once

#include <string>

#include "engine/sdk/SignInUser.h"
#include "engine/tasks/Routine.h"
#include "game/foundation/PanelControl.h"
#include "game/foundation/UIPanelBase.h"

// The first screen of the game: signs the player in with a game-store account,
// then enters the game for it (its save, the lobby). An account still signed in on
// this device enters without any input. "BtnW_1" and "BtnW_2" open the two online
// documents in the browser.
class LoginPanel : public UIPanelBase {
  ENGINE_COMPONENT(LoginPanel)
 public:
  PanelControl<engine::ui::Button> Btn_1{this, "Btn_1"};
  PanelControl<engine::ui::Button> BtnW_1{this, "BtnW_1"};
  PanelControl<engine::ui::Button> BtnW_2{this, "BtnW_2"};

  // The cached-account check, run once when the panel starts.
  engine::Routine CheckLogin();
  // The interactive sign-in of "Btn_1".
  engine::Routine OnLogin();
  void OnInGame(const engine::SignInUser& user);

  // The settings that hold the two document addresses (https only).
  static constexpr const char* kDocument1Setting = "login.documentUrl1";
  static constexpr const char* kDocument2Setting = "login.documentUrl2";

 protected:
  void start() override;
  void OnClick(const std::string& btnName, engine::ui::Button* button) override;

 private:
  static void OpenDocument(const char* setting);
};
