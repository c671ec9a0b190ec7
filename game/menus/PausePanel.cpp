#include "game/menus/PausePanel.h"

#include "engine/core/Clock.h"
#include "game/foundation/UIManager.h"

void PausePanel::start() {
  engine::Time::setTimeScale(0);
}

bool PausePanel::RiderDead() const {
  return IsRiderDead && IsRiderDead();
}

void PausePanel::OnClick(const std::string& btnName, engine::ui::Button* /*button*/) {
  if (btnName == BtnContinue.Name()) {
    // A pause opened during the death wait: the run must not move on under a dead
    // rider, so time stays stopped until the death has its outcome.
    if (!RiderDead())
      engine::Time::setTimeScale(1);
    UIManager::Instance().HidePanel<PausePanel>(true);
  } else if (btnName == BtnClose.Name()) {
    engine::Time::setTimeScale(1);
    // Taken before the hide: the race panel's end of the run follows the close.
    auto onSettlement = OnSettlementAction;
    UIManager::Instance().HidePanel<PausePanel>(true);
    if (onSettlement)
      onSettlement();
  }
}
