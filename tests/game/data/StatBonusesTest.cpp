/*
 * Checks how StatBonuses turns a map of stat points into race tunables, and how the game mode and
 * map level scale the result. The tests start from the same defaults and a map with every bonus at
 * zero, change what they are about, and compare all seven tunables. A bonus that leaks into a
 * neighbouring value therefore fails as well.
 */
#include <gtest/gtest.h>

#include <map>
#include <stdexcept>

#include "game/data/GameMode.h"
#include "game/data/StatBonuses.h"
#include "game/data/StatID.h"

namespace {

using Tunables = StatBonuses::Tunables;

// The race panel's defaults.
constexpr Tunables kDefaults{100, 12, 50, 0.5f, 20, 30, 10};

// Lists all seven stats even at zero, because Apply throws on a stat that is absent instead of
// taking it as no bonus.
std::map<int, float> noBonus() {
  return {{StatID::SpiritPowerMax, 0},      {StatID::Speed, 0},
          {StatID::DashSpeed, 0},           {StatID::DashDuration, 0},
          {StatID::SpiritPowerPerStone, 0}, {StatID::StonesPerPickUp, 0},
          {StatID::MagnetRadius, 0}};
}

void expectTunables(const Tunables& got, const Tunables& want) {
  EXPECT_FLOAT_EQ(got.spiritPowerMax, want.spiritPowerMax);
  EXPECT_FLOAT_EQ(got.speed, want.speed);
  EXPECT_FLOAT_EQ(got.dashSpeed, want.dashSpeed);
  EXPECT_FLOAT_EQ(got.dashDuration, want.dashDuration);
  EXPECT_FLOAT_EQ(got.spiritPowerPerStone, want.spiritPowerPerStone);
  EXPECT_FLOAT_EQ(got.stonesPerPickUp, want.stonesPerPickUp);
  EXPECT_FLOAT_EQ(got.magnetRadius, want.magnetRadius);
}

}  // namespace

TEST(StatBonusesTable, EachStatAddsItsHundredthsToItsOwnTunable) {
  struct Case {
    int stat;
    // Pointer to member: it names the one field of Tunables that this stat may change.
    float Tunables::*raised;
  };
  const Case cases[] = {
      {StatID::SpiritPowerMax, &Tunables::spiritPowerMax},
      {StatID::Speed, &Tunables::speed},
      {StatID::DashSpeed, &Tunables::dashSpeed},
      {StatID::DashDuration, &Tunables::dashDuration},
      {StatID::SpiritPowerPerStone, &Tunables::spiritPowerPerStone},
      {StatID::StonesPerPickUp, &Tunables::stonesPerPickUp},
      {StatID::MagnetRadius, &Tunables::magnetRadius},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stat);
    std::map<int, float> stats = noBonus();
    // 250 points are 250 hundredths, hence the 2.5 added below. Map level 0 keeps level scaling
    // out of this test.
    stats[c.stat] = 250;
    Tunables want = kDefaults;
    want.*c.raised += 2.5f;
    expectTunables(StatBonuses::Apply(kDefaults, stats, GameMode::Exploration, 0), want);
  }
}

TEST(StatBonusesTable, OnlyTaskRunsScaleTheRaisedSpeedsByTheMapLevel) {
  struct Case {
    const char* what;
    int mode, level;
    // Also in hundredths: 50 points raise speed from 12 to 12.5, and 100 points raise the dash
    // from 50 to 51.
    float speedBonus, dashBonus;  // stat points of 102 and 103
    float speed, dash;
  };
  // Task level 3 multiplies by 1.3, so 12 becomes 15.6 and 50 becomes 65. The order shows in the
  // third row: (12 + 0.5) * 1.3 is 16.25, while scaling first would give 12 * 1.3 + 0.5 = 16.1.
  const Case cases[] = {
      {"fresh stats, Task level 0", GameMode::Task, 0, 0, 0, 12, 50},
      {"fresh stats, Task level 3", GameMode::Task, 3, 0, 0, 15.6f, 65},
      {"bonuses first, then the scale", GameMode::Task, 3, 50, 100, 12.5f * 1.3f, 51 * 1.3f},
      {"Exploration level 3", GameMode::Exploration, 3, 50, 100, 12.5f, 51},
      {"Competition level 3", GameMode::Competition, 3, 0, 0, 12, 50},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::map<int, float> stats = noBonus();
    stats[StatID::Speed] = c.speedBonus;
    stats[StatID::DashSpeed] = c.dashBonus;
    Tunables want = kDefaults;
    want.speed = c.speed;
    want.dashSpeed = c.dash;
    expectTunables(StatBonuses::Apply(kDefaults, stats, c.mode, c.level), want);
  }
}

TEST(StatBonusesTable, AMissingStatFails) {
  std::map<int, float> stats = noBonus();
  stats.erase(StatID::MagnetRadius);
  EXPECT_THROW(StatBonuses::Apply(kDefaults, stats, GameMode::Exploration, 0), std::out_of_range);
}

TEST(StatBonusesTable, StonesPayMoreOnAHigherMapOnlyInExploration) {
  struct Case {
    int mode, level;
    float factor;
  };
  // The factor grows by a tenth per level, 1 + 5 / 10 = 1.5 at level 5, and stays 1 in the other
  // two modes whatever the level.
  const Case cases[] = {
      {GameMode::Exploration, 0, 1.0f},
      {GameMode::Exploration, 5, 1.5f},
      {GameMode::Competition, 5, 1.0f},
      {GameMode::Task, 5, 1.0f},
  };
  for (const Case& c : cases) {
    EXPECT_FLOAT_EQ(StatBonuses::StoneFactor(c.mode, c.level), c.factor)
        << "mode " << c.mode << " level " << c.level;
  }
  // A spirit stone of 30 in Exploration on a level-5 map.
  EXPECT_FLOAT_EQ(30 * StatBonuses::StoneFactor(GameMode::Exploration, 5), 45);
}
