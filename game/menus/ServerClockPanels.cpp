/*
 * Lets either panel open only once the clock reports that it has the server time, and otherwise
 * returns without showing it.
 */
#include "game/menus/ServerClockPanels.h"

#include "game/data/ConfigManger.h"
#include "game/foundation/GameUtil.h"
#include "game/foundation/UIManager.h"
#include "game/menus/AddMoneyPanel.h"
#include "game/menus/OnHookPanel.h"
#include "game/online/TimeManager.h"

void ServerClockPanels::ShowAddMoney(bool bLack) {
  // After a failed purchase the clock is asked with false and the shortage tip is shown here
  // instead; a plain opening asks with true and adds no tip of its own.
  if (bLack) {
    if (!TimeManager::Current().IsGetServerTime(false)) {
      GameUtil::ShowTips("灵石不足");
      return;
    }
  } else if (!TimeManager::Current().IsGetServerTime(true)) {
    return;
  }
  UIManager::Instance().ShowPanel<AddMoneyPanel>(UILayer_Enum::Middle);
}

void ServerClockPanels::ShowOnHookPanel() {
  TimeManager& clock = TimeManager::Current();
  if (!clock.IsGetServerTime(true))
    return;
  ConfigManger& config = ConfigManger::Instance();
  // Zero or less means accrual has not begun. A later opening keeps the stored time, which would
  // otherwise restart and lose what has built up.
  if (config.UserData.OnHookTime <= 0) {
    // Idle income starts to accrue the first time the player opens the panel.
    config.UserData.OnHookTime = clock.GetServerTime();
    config.SaveJson();
  }
  UIManager::Instance().ShowPanel<OnHookPanel>(UILayer_Enum::Middle);
}

void ServerClockPanels::Register() {
  GameUtil::RegisterPanelOpeners(
      {&ServerClockPanels::ShowAddMoney, &ServerClockPanels::ShowOnHookPanel});
}
