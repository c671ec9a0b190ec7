#include "game/menus/PausePanel.h"

#include "engine/core/Clock.h"
#include "game/foundation/UIManager.h"

void PausePanel::start() {
  engine::Time::setTimeScale(0.0f);
}

void PausePanel::OnClick(const std::string& btnName, engine::ui::Button* /*button*/) {
  if (btnName != "BtnContinue" && btnName != "BtnClose")
    return;
  const bool dead = IsRiderDead && IsRiderDead();
  engine::Time::setTimeScale(dead && btnName == "BtnContinue" ? 0.0f : 1.0f);
  auto action = OnSettlementAction;
  UIManager::Instance().HidePanel<PausePanel>(true);
  if (btnName == "BtnClose" && action)
    action();
}
