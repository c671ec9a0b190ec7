#pragma once

#include "game/race/HomingItem.h"

// A spirit stone (and a big one): homes to the sword once the magnet hands it a Track.
class StoneItem : public HomingItem {
  ENGINE_COMPONENT(StoneItem)
};
