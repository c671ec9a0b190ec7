#include "game/foundation/GameUtil.h"

#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "game/data/ConfigManger.h"
#include "game/foundation/MessageManager.h"
#include "game/foundation/UIManager.h"
#include "game/menus/AddMoneyPanel.h"
#include "game/menus/OnHookPanel.h"
#include "game/online/TimeManager.h"

void GameUtil::ShowTips(const std::string& str) {
  auto& handlers = MessageManager::Instance().OnTipsMessageHandler;
  if (handlers.empty())
    return;
  MessageManager::TipsMessage message;
  message.StrTips = str;
  handlers.publish(message);
}

void GameUtil::ShowAddMoney(bool bLack) {
  if (bLack) {
    if (!TimeManager::Current().IsGetServerTime(false)) {
      ShowTips("灵石不足");
      return;
    }
  } else if (!TimeManager::Current().IsGetServerTime(true)) {
    return;
  }
  UIManager::Instance().ShowPanel<AddMoneyPanel>(UILayer_Enum::Middle);
}

void GameUtil::ShowOnHookPanel() {
  TimeManager& clock = TimeManager::Current();
  if (!clock.IsGetServerTime(true))
    return;
  ConfigManger& config = ConfigManger::Instance();
  if (config.UserData.OnHookTime <= 0) {
    // Idle income starts to accrue the first time the player opens the panel.
    config.UserData.OnHookTime = clock.GetServerTime();
    config.SaveJson();
  }
  UIManager::Instance().ShowPanel<OnHookPanel>(UILayer_Enum::Middle);
}

engine::Vec2 GameUtil::GetScreenPointToLocalPointInRectangle(engine::ui::RectTransform& uiElement,
                                                             engine::Vec2 screenPos) {
  return uiElement.screenToLocal(screenPos).value_or(engine::Vec2{});
}

engine::Vec2 GameUtil::GetWorldPointToLocalPointInRectangle(engine::ui::RectTransform& uiElement,
                                                            engine::Vec3 worldPos) {
  engine::Camera* camera = engine::Camera::main();
  if (!camera)
    return {};
  engine::Vec3 screen = camera->worldToScreenPoint(worldPos);
  return GetScreenPointToLocalPointInRectangle(uiElement, {screen.x, screen.y});
}

engine::Vec3 GameUtil::GetRayCollisionPoint(engine::Vec3 origin, engine::Vec3 direction,
                                            float maxDistance, int layerMask) {
  engine::RaycastHit hit;
  if (engine::Physics::raycast(origin - direction, direction, hit, maxDistance, layerMask)) {
    return {origin.x, hit.point.y, origin.z};
  }
  return origin;
}
