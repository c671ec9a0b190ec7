/*
 * Turns a run's stat points into raised tunables, and the map level into a factor for speeds or
 * for stones, depending on the mode.
 */
#include "game/data/StatBonuses.h"

#include "game/data/GameMode.h"
#include "game/data/StatID.h"

namespace {

// A missing id makes at() throw, so no stat is silently taken as 0.
float hundredths(const std::map<int, float>& stats, int statID) {
  return stats.at(statID) / 100.0f;
}

}  // namespace

StatBonuses::Tunables StatBonuses::Apply(const Tunables& base, const std::map<int, float>& stats,
                                         int mode, int mapLevel) {
  Tunables t = base;
  t.spiritPowerMax += hundredths(stats, StatID::SpiritPowerMax);
  t.speed += hundredths(stats, StatID::Speed);
  t.dashSpeed += hundredths(stats, StatID::DashSpeed);
  t.dashDuration += hundredths(stats, StatID::DashDuration);
  t.spiritPowerPerStone += hundredths(stats, StatID::SpiritPowerPerStone);
  t.stonesPerPickUp += hundredths(stats, StatID::StonesPerPickUp);
  t.magnetRadius += hundredths(stats, StatID::MagnetRadius);
  // After the bonuses: the level scales the raised speeds.
  if (mode == GameMode::Task) {
    // A speed of 10 raised to 12 becomes 12 * 1.3 = 15.6 at level 3; scaling first would give 13 +
    // 2 = 15.
    const float scale = LevelFactor(mapLevel);
    t.speed *= scale;
    t.dashSpeed *= scale;
  }
  return t;
}

float StatBonuses::StoneFactor(int mode, int mapLevel) {
  return mode == GameMode::Exploration ? LevelFactor(mapLevel) : 1.0f;
}

float StatBonuses::LevelFactor(int mapLevel) {
  return 1.0f + 0.1f * static_cast<float>(mapLevel);
}
