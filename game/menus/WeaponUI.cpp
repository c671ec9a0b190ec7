/*
 * Continues from the X angle the transform starts with and wraps at 360, so 359.5 becomes 0.5.
 */
#include "game/menus/WeaponUI.h"

#include <cmath>

#include "engine/core/Transform.h"

void WeaponUI::start() {
  _x = transform().localEulerAngles().x;
}

void WeaponUI::update() {
  _x = std::fmod(_x + 1.0f, 360.0f);
  transform().setLocalEulerAngles({_x, 0.0f, 0.0f});
}
