/*
 * Static helpers whose one piece of shared state is the registered set of panel openers. Tips go
 * out as messages, and the point conversions leave the geometry to the engine and return a
 * fallback value when it yields nothing.
 */
#include "game/foundation/GameUtil.h"

#include <stdexcept>

#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "game/foundation/MessageManager.h"

namespace {

GameUtil::PanelOpeners registeredOpeners;

}  // namespace

void GameUtil::ShowTips(const std::string& str) {
  auto& handlers = MessageManager::Instance().OnTipsMessageHandler;
  // With nobody subscribed the tip is dropped, not kept for a later subscriber.
  if (handlers.empty())
    return;
  MessageManager::TipsMessage message;
  message.StrTips = str;
  handlers.publish(message);
}

void GameUtil::ShowAddMoney(bool bLack) {
  if (!registeredOpeners.ShowAddMoney)
    throw std::logic_error("nothing opens \"AddMoneyPanel\": the menus are not registered");
  registeredOpeners.ShowAddMoney(bLack);
}

void GameUtil::ShowOnHookPanel() {
  if (!registeredOpeners.ShowOnHookPanel)
    throw std::logic_error("nothing opens \"OnHookPanel\": the menus are not registered");
  registeredOpeners.ShowOnHookPanel();
}

void GameUtil::RegisterPanelOpeners(const PanelOpeners& openers) {
  // Replaces both openers together; a field left null makes its call throw.
  registeredOpeners = openers;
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
  // Starting one step back lets a surface right at the origin still be hit. With a height of 2,
  // direction (0, -1, 0) and a maxDistance of 10, the ray runs from 3 down to -7.
  if (engine::Physics::raycast(origin - direction, direction, hit, maxDistance, layerMask)) {
    return {origin.x, hit.point.y, origin.z};
  }
  return origin;
}
