#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/data/HeroData.h"
#include "game/data/MapData.h"
#include "game/data/WeaponData.h"

// The save file's root record; field order is the order of keys in the file.
// A default record is the empty one (all numbers 0, no device, no lists).
class UserData {
 public:
  std::string strUId;  // device that made the save; also the rewarded-video user id
  int CurHeroID = 0;
  int CurWeaponID = 0;
  int CurMapID = 0;
  int CurModeID = 0;  // game mode 1 to 3
  int CurMoney = 0;   // spirit stones
  // Server-clock seconds of the last claims; 0 means never.
  std::int64_t ADReceiveTime_1 = 0;
  std::int64_t ADReceiveTime_2 = 0;
  std::int64_t ADReceiveTime_3 = 0;
  std::int64_t OnHookTime = 0;
  // Owned records in unlock order; lookups take the first record with an id.
  std::vector<HeroData> HeroDataList;
  std::vector<WeaponData> WeaponDataList;
  std::vector<MapData> MapDataList;

  bool operator==(const UserData&) const = default;
};
