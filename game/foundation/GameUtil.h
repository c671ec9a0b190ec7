#pragma once

#include <string>

#include "engine/math/Vec2.h"
#include "engine/math/Vec3.h"

namespace engine::ui {
class RectTransform;
}

// Shared steps of the game: posting a tip, opening the two panels that need the
// server clock, and coordinate conversions for the on-screen stick.
class GameUtil {
 public:
  static void ShowTips(const std::string& str);
  // `bLack`: the player just lacked stones for a purchase.
  static void ShowAddMoney(bool bLack);
  static void ShowOnHookPanel();

  // The two panels and the server clock that guards them sit in folders above this
  // one, so the menus register how the panels open and the two calls above hand
  // over to that. Until then both throw.
  struct PanelOpeners {
    void (*ShowAddMoney)(bool bLack) = nullptr;
    void (*ShowOnHookPanel)() = nullptr;
  };
  static void RegisterPanelOpeners(const PanelOpeners& openers);

  // The point of the rectangle's plane under a screen point (pixels from the
  // lower-left); (0, 0) when it cannot be projected. Overlay canvases need no camera.
  static engine::Vec2 GetScreenPointToLocalPointInRectangle(engine::ui::RectTransform& uiElement,
                                                            engine::Vec2 screenPos);
  // The same for a world point, seen by the scene's main camera; (0, 0) without one.
  static engine::Vec2 GetWorldPointToLocalPointInRectangle(engine::ui::RectTransform& uiElement,
                                                           engine::Vec3 worldPos);
  // `origin` with its height replaced by the ground's under it, when a ray from one
  // `direction` behind it hits within `maxDistance`; else `origin` unchanged.
  static engine::Vec3 GetRayCollisionPoint(engine::Vec3 origin, engine::Vec3 direction,
                                           float maxDistance, int layerMask);
};
