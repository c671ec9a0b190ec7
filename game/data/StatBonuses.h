#pragma once

#include <map>

// How the player's stats raise the race panel's tunables at the start of a run,
// and how the run's mode and map level scale them.
class StatBonuses {
 public:
  // The race panel's tunables that a stat raises, each named by its stat.
  struct Tunables {
    float spiritPowerMax;       // StatID::SpiritPowerMax, seconds
    float speed;                // StatID::Speed, units per second
    float dashSpeed;            // StatID::DashSpeed, units per second
    float dashDuration;         // StatID::DashDuration, seconds
    float spiritPowerPerStone;  // StatID::SpiritPowerPerStone, seconds
    float stonesPerPickUp;      // StatID::StonesPerPickUp
    float magnetRadius;         // StatID::MagnetRadius, units
  };

  // Each of the seven stats of `stats` (stat id -> points, a run's bonus dictionary)
  // adds its points / 100 to its tunable; then a Task run multiplies speed and dash
  // speed by LevelFactor(mapLevel), the other modes scale nothing. Throws
  // std::out_of_range when one of the seven stats is missing.
  static Tunables Apply(const Tunables& base, const std::map<int, float>& stats, int mode,
                        int mapLevel);

  // What a spirit stone's stones are multiplied by: LevelFactor(mapLevel) in
  // Exploration, 1 in the other modes.
  static float StoneFactor(int mode, int mapLevel);

  // 1 + 0.1 per map level.
  static float LevelFactor(int mapLevel);
};
