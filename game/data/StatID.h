#pragma once

// The stat ids: the keys of a run's bonus dictionary and the rows of the stat-name
// table. Hero stats are the 100s, sword stats the 200s; the save and the tables
// store these numbers.
namespace StatID {

// Hero stats, HeroData::Property_1 to Property_4 in this order.
inline constexpr int SpiritPowerMax = 101;
inline constexpr int Speed = 102;
inline constexpr int DashSpeed = 103;
inline constexpr int DashDuration = 104;
inline constexpr int FirstHeroStat = SpiritPowerMax;
inline constexpr int LastHeroStat = DashDuration;

// Sword stats, named by the first pair of a sword's table row.
inline constexpr int SpiritPowerPerStone = 201;
inline constexpr int StonesPerPickUp = 202;
inline constexpr int MagnetRadius = 203;

}  // namespace StatID
