#include "game/menus/ResurrectionPanel.h"

#include "game/flow/SenceManger.h"
#include "game/foundation/UIManager.h"

void ResurrectionPanel::OnClick(const std::string& btnName, engine::ui::Button* /*button*/) {
  auto answer = [action = ResurrectionAction](bool revive) {
    UIManager::Instance().HidePanel<ResurrectionPanel>(true);
    if (action)
      action(revive);
  };
  if (btnName == "BtnResurrection")
    SenceManger::Instance().LoadRewardAd([answer] { answer(true); });
  else if (btnName == "BtnClose")
    answer(false);
}
