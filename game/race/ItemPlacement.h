#pragma once

#include <vector>

#include "engine/math/Vec3.h"
#include "engine/math/Vec4.h"
#include "game/race/RouteSampler.h"

// Where the pick-ups and hazards of a run go. Each plan lists the items in the
// order they are spawned, and the random draws are made in that same order.
class ItemPlacement {
 public:
  enum class Kind { SpeedItem, BigStoneItem, StoneItem, HiddenWeapon, TaskItem };

  struct Item {
    Kind kind;
    engine::Vec3 position;
    int lane = 0;  // Task lanes 1 to 3; 0 elsewhere
  };

  struct Cell {
    int x;
    int z;
  };

  static constexpr int kExplorationSpeedItems = 200;
  static constexpr int kExplorationBigStones = 50;
  static constexpr int kExplorationStones = 1500;
  static constexpr int kTaskMaxStones = 19;

  // Cells 11 units apart from 20 units inside the lower bounds of `boundary`
  // (min x, min z, max x, max z), x-major.
  static std::vector<Cell> ExplorationGrid(engine::Vec4 boundary);
  // Throws when the arena has fewer cells than items.
  static std::vector<Item> Exploration(engine::Vec4 boundary);
  static std::vector<Item> Competition(std::vector<engine::Vec3> samples);
  static std::vector<Item> Task(RouteSampler::Lanes lanes);
};
