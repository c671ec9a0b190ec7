/*
 * Checks where the three placement modes put their items and how many of each kind they make.
 * Exploration scatters items over a grid of cells, Competition strings them along one sampled
 * route, and Task spreads them over three parallel lanes. The inputs are synthetic straight routes
 * with a sample every 5 units, so a position converts directly to a sample index. Counts that
 * depend on chance are checked as bounds or sums after seeding the generator.
 */
#include <gtest/gtest.h>

#include <map>

#include "engine/core/Random.h"
#include "game/race/ItemPlacement.h"

using engine::Vec3;
using Kind = ItemPlacement::Kind;

namespace {

// Looking up a kind that never occurred yields 0, which lets the tests compare absent kinds
// directly.
std::map<Kind, int> countKinds(const std::vector<ItemPlacement::Item>& items) {
  std::map<Kind, int> n;
  for (const auto& i : items)
    ++n[i.kind];
  return n;
}

// Index k holds z = 5 * (k + 1), because the route's origin itself is not a sample.
std::vector<Vec3> straight(int samples) {
  std::vector<Vec3> s;
  for (int i = 1; i <= samples; ++i)
    s.push_back({0, 0, 5.0f * i});
  return s;
}

RouteSampler::Lanes straightLanes(int samples) {
  RouteSampler::Lanes l;
  for (int i = 1; i <= samples; ++i) {
    l.lane1.push_back({-6, 0, 5.0f * i});
    l.main.push_back({0, 0, 5.0f * i});
    l.lane3.push_back({6, 0, 5.0f * i});
  }
  return l;
}

}  // namespace

TEST(ItemPlacement, ExplorationGridSizes) {
  struct Case {
    engine::Vec4 bounds;
    std::size_t cells;
  };
  // One unit of side decides a whole row and column: 472 gives 42 cells a side, 471 only 41.
  for (Case c : {Case{{-236, -236, 236, 236}, 42 * 42}, Case{{0, 0, 471, 471}, 41 * 41},
                 Case{{0, 0, 600, 300}, 53 * 26}}) {
    EXPECT_EQ(ItemPlacement::ExplorationGrid(c.bounds).size(), c.cells);
  }
  // The negative bound tells truncation from rounding down: -10.7 becomes -10, where a floor would
  // give -11.
  auto cells = ItemPlacement::ExplorationGrid({-10.7f, 3.9f, 100, 100});
  EXPECT_EQ(cells[0].x, -10 + 20);  // bounds truncated toward zero
  EXPECT_EQ(cells[0].z, 3 + 20);
  EXPECT_EQ(cells[1].x, cells[0].x);  // x-major
}

TEST(ItemPlacement, ExplorationFurnishesA472ArenaWithWholeNumberPlaces) {
  engine::Random::seed(7);
  auto items = ItemPlacement::Exploration({-236, -236, 236, 236});
  // 200 + 50 + 1500 items go into 42 * 42 = 1764 cells, leaving 14 empty.
  ASSERT_EQ(items.size(), 1750u);
  auto n = countKinds(items);
  EXPECT_EQ(n[Kind::SpeedItem], 200);
  EXPECT_EQ(n[Kind::BigStoneItem], 50);
  EXPECT_EQ(n[Kind::StoneItem], 1500);
  EXPECT_EQ(items.front().kind, Kind::SpeedItem);
  // Keyed by x and z without the height, so two items stacked in one cell would make the set
  // smaller than the item list.
  std::set<std::pair<int, int>> used;
  for (const auto& i : items) {
    EXPECT_EQ(i.position.y, std::floor(i.position.y));
    EXPECT_GE(i.position.y, 20);
    EXPECT_LE(i.position.y, 499);
    used.insert({static_cast<int>(i.position.x), static_cast<int>(i.position.z)});
  }
  EXPECT_EQ(used.size(), 1750u);  // one cell each
}

TEST(ItemPlacement, ExplorationRefusesAnArenaWithTooFewCells) {
  // 41 * 41 = 1681 cells cannot hold 1750 items, and the shortage throws instead of placing fewer.
  EXPECT_THROW(ItemPlacement::Exploration({0, 0, 471, 471}), std::runtime_error);
}

TEST(ItemPlacement, CompetitionSpeedItems) {
  struct Case {
    int samples;
    int speed;
  };
  for (Case c : {Case{20, 0}, Case{21, 1}, Case{25, 1}, Case{53, 2}}) {
    auto n = countKinds(ItemPlacement::Competition(straight(c.samples)));
    EXPECT_EQ(n[Kind::SpeedItem], c.speed) << c.samples;
  }
  auto items = ItemPlacement::Competition(straight(25));
  // Index 10 is the eleventh sample: 5 * 11 = 55.
  EXPECT_EQ(items.front().position, (Vec3{0, 0, 55}));  // S[10]
}

TEST(ItemPlacement, CompetitionStonesStartAtTheFirstSampleAndReachTheEnd) {
  engine::Random::seed(3);
  auto items = ItemPlacement::Competition(straight(400));
  std::vector<float> z;
  for (const auto& i : items) {
    if (i.kind == Kind::StoneItem)
      z.push_back(i.position.z);
  }
  ASSERT_FALSE(z.empty());
  EXPECT_EQ(z.front(), 5.0f);
  // The route ends at 2000, so the last stone must lie beyond 1875, within the final 25 samples.
  EXPECT_GT(z.back(), 5.0f * 400 - 5.0f * 25);  // no margin at the end
  EXPECT_EQ(countKinds(items)[Kind::HiddenWeapon], 0);
}

TEST(ItemPlacement, TaskShortRoutes) {
  struct Case {
    int samples;
    int stones, speed, hidden, task;
  };
  // Beyond the first 10 samples each further one adds one item: 15 samples give 1 stone and 4 task
  // items, 20 give 1 and 9.
  for (Case c :
       {Case{10, 0, 0, 0, 0}, Case{11, 1, 0, 0, 0}, Case{15, 1, 0, 0, 4}, Case{20, 1, 0, 0, 9}}) {
    auto n = countKinds(ItemPlacement::Task(straightLanes(c.samples)));
    EXPECT_EQ(n[Kind::StoneItem], c.stones) << c.samples;
    EXPECT_EQ(n[Kind::SpeedItem], c.speed) << c.samples;
    EXPECT_EQ(n[Kind::HiddenWeapon], c.hidden) << c.samples;
    EXPECT_EQ(n[Kind::TaskItem], c.task) << c.samples;
  }
}

TEST(ItemPlacement, TaskLongRouteKeepsToItsRules) {
  engine::Random::seed(11);
  const int samples = 2000;
  auto items = ItemPlacement::Task(straightLanes(samples));
  auto n = countKinds(items);
  EXPECT_EQ(n[Kind::StoneItem], 19);
  EXPECT_GT(n[Kind::SpeedItem], 60);  // about one every 25 samples
  EXPECT_GT(n[Kind::HiddenWeapon], 30);
  int removed = n[Kind::StoneItem] + n[Kind::SpeedItem] + n[Kind::HiddenWeapon];
  // Every sample before the empty tail carries one item, so each stone, speed item or hidden
  // weapon costs a task item: together they make 1990.
  EXPECT_EQ(n[Kind::TaskItem], samples - removed - 10);
  for (const auto& i : items) {
    ASSERT_GE(i.lane, 1);
    ASSERT_LE(i.lane, 3);
    // Lanes 1, 2 and 3 map to x = -6, 0 and 6, matching straightLanes.
    EXPECT_FLOAT_EQ(i.position.x, (i.lane - 2) * 6.0f);  // placed on its own lane
    EXPECT_LE(i.position.z, 5.0f * (samples - 10));      // the last 10 samples stay empty
  }
}
