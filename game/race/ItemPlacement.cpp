/*
 * Plans item positions for three kinds of run without spawning anything. Exploration draws from a
 * grid of cells, Competition and Task walk along route samples. Each plan works on its own copy
 * and erases entries as it goes, so indices refer to the shrunken list and the order of the passes
 * shapes the result.
 */
#include "game/race/ItemPlacement.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/core/Random.h"

using engine::Random;
using engine::Vec3;

std::vector<ItemPlacement::Cell> ItemPlacement::ExplorationGrid(engine::Vec4 boundary) {
  std::vector<Cell> cells;
  int minX = static_cast<int>(std::trunc(boundary.x));
  int minZ = static_cast<int>(std::trunc(boundary.y));
  float extentX = boundary.z - boundary.x;
  float extentZ = boundary.w - boundary.y;
  // A 100 by 100 boundary gives offsets 20, 31 and so on to 97, eight on each axis and so 64
  // cells. Exploration needs 1,750, which a square arena reaches once it is wider than 471 units
  // (42 by 42 cells).
  for (int i = 20; static_cast<float>(i) < extentX; i += 11) {
    for (int j = 20; static_cast<float>(j) < extentZ; j += 11)
      cells.push_back({minX + i, minZ + j});
  }
  return cells;
}

std::vector<ItemPlacement::Item> ItemPlacement::Exploration(engine::Vec4 boundary) {
  std::vector<Cell> cells = ExplorationGrid(boundary);
  std::vector<Item> items;
  auto place = [&](Kind kind, int count) {
    for (int n = 0; n < count; ++n) {
      int k = Random::range(0, static_cast<int>(cells.size()));
      if (cells.empty()) {
        throw std::runtime_error("the Exploration arena holds only " +
                                 std::to_string(items.size()) + " cells; it needs one per item");
      }
      int h = Random::range(20, 500);
      items.push_back({kind,
                       Vec3(static_cast<float>(cells[k].x), static_cast<float>(h),
                            static_cast<float>(cells[k].z)),
                       0});
      cells.erase(cells.begin() + k);
    }
  };
  place(Kind::SpeedItem, kExplorationSpeedItems);
  place(Kind::BigStoneItem, kExplorationBigStones);
  place(Kind::StoneItem, kExplorationStones);
  return items;
}

std::vector<ItemPlacement::Item> ItemPlacement::Competition(std::vector<Vec3> samples) {
  std::vector<Item> items;
  // A signed size lets size() - 10 go negative for a short route; an unsigned one would wrap round
  // and the loop would run past the end.
  auto size = [&] { return static_cast<int>(samples.size()); };
  // Erasing shifts the rest down by one, so a step of 21 lands 22 original samples on: 10, 32, 54.
  for (int idx = 10; idx < size() - 10; idx += 21) {
    items.push_back({Kind::SpeedItem, samples[idx], 0});
    samples.erase(samples.begin() + idx);
  }
  for (int idx = 0; idx < size();) {
    int r = Random::range(0, size());
    items.push_back({Kind::StoneItem, samples[idx], 0});
    // The drawn sample goes, not the stone's: later stones may shift along the route.
    samples.erase(samples.begin() + r);
    idx += Random::range(10, 20) + 1;
  }
  return items;
}

std::vector<ItemPlacement::Item> ItemPlacement::Task(RouteSampler::Lanes lanes) {
  std::vector<Item> items;
  auto size = [&] { return static_cast<int>(lanes.main.size()); };
  auto laneList = [&](int k) -> std::vector<Vec3>& {
    return k == 1 ? lanes.lane1 : (k == 2 ? lanes.main : lanes.lane3);
  };
  // The three lanes share one index per place along the route, so they must start equally long and
  // lose entries together.
  auto removeEntry = [&](int idx) {
    lanes.lane1.erase(lanes.lane1.begin() + idx);
    lanes.main.erase(lanes.main.begin() + idx);
    lanes.lane3.erase(lanes.lane3.begin() + idx);
  };
  auto spawn = [&](Kind kind, int idx) {
    int k = Random::range(1, 4);
    items.push_back({kind, laneList(k)[idx], k});
  };

  float sum = 0.0f;
  for (int idx = 10; idx < size() - 10; ++idx) {
    sum += Vec3::distance(lanes.main[idx], lanes.main[idx - 1]);
    // With samples 5 units apart, 24 gaps make exactly 120 and are not enough; the 25th is, which
    // puts the first item at index 34.
    if (sum > 120.0f) {
      spawn(Kind::SpeedItem, idx);
      removeEntry(idx);
      sum = 0.0f;
    }
  }
  int stones = 0;
  for (int idx = 0; idx < size() - 10 && stones < kTaskMaxStones;) {
    spawn(Kind::StoneItem, idx);
    removeEntry(idx);
    ++stones;
    idx += Random::range(12, 20) + 1;
  }
  for (int idx = 10; idx < size() - 10;) {
    spawn(Kind::HiddenWeapon, idx);
    removeEntry(idx);
    idx += Random::range(20, 40) + 1;
  }
  // Each place still left, short of the last ten, gets a task item on a random lane; nothing is
  // erased, as no pass follows.
  for (int idx = 0; idx < size() - 10; ++idx)
    spawn(Kind::TaskItem, idx);
  return items;
}
