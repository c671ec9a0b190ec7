#pragma once

#include "game/race/HomingItem.h"

// The stone's twin; no item of the game carries it.
class EnergyItem : public HomingItem {
  ENGINE_COMPONENT(EnergyItem)
};
