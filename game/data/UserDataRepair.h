#pragma once

#include <string>

#include "game/data/GameMode.h"
#include "game/data/UserData.h"
#include "game/data/cfg/Tables.h"

// Brings a record read from a save file back inside what the game can show and
// play, with one warning for each change: records of heroes, swords and maps the
// game does not have are dropped, levels and the balance are clamped into their
// ranges, and an equipped hero, sword, map or mode that cannot be is set back to
// the starting one (owned again where it had gone). A record the game wrote
// itself passes unchanged.
class UserDataRepair {
 public:
  // The maps that have a scene (SenceManger::SenceList; the lobby's pager shows
  // the first three), and the top level of a map in a mode.
  static constexpr int kFirstMapID = 1;
  static constexpr int kLastMapID = 8;
  static constexpr int kTopMapLevel = 10;
  static constexpr int kFirstModeID = GameMode::Exploration;
  static constexpr int kLastModeID = GameMode::Task;

  // `fresh` is a starting record: its equipped ids and first records are what a
  // broken choice falls back to. `account` names the save in the warnings.
  static void Apply(UserData& data, const UserData& fresh, const cfg::Tables& tables,
                    const std::string& account);
};
