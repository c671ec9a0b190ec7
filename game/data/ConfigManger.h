#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "engine/json/Json.h"
#include "game/data/UserData.h"
#include "game/data/cfg/Tables.h"
#include "game/foundation/SingletonBase.h"

// Owns the configuration tables and the player's record, reads and writes the
// account's save file, and carries the rules that read and change the record.
// The rules change the record in memory only; callers save with SaveJson().
class ConfigManger : public SingletonBase<ConfigManger> {
 public:
  // Loads every table; throws when one cannot be read or built.
  ConfigManger();

  cfg::Tables Table;
  // Set by the entry component at its first start; not saved.
  bool InGame = false;

  // Loads the save of account `strSaveID`, or starts a fresh record when there is
  // none, it belongs to another device, or it is damaged and has no readable backup.
  // What a loaded record names outside the game is repaired (see UserDataRepair).
  void ReadJson(const std::string& strSaveID);
  // Writes the record over the current account's save, keeping the previous one
  // as a backup. File-system failures pass to the caller.
  void SaveJson();

  // The scramble of the save text; the two are one routine.
  static std::string StrEncryption(const std::string& conten, const std::string& ckey);
  static std::string ReStrEncryption(const std::string& conten, const std::string& ckey);

  // --- Rules. Lookups take the first record with the id; ids are not checked
  // against the tables and unlocking an owned id appends a second record.
  void UnlockHeroData(int heroID);
  void UnlockWeaponData(int weaponID);
  void UnlockMapData(int mapID);
  bool IsUnlockHero(int heroID) const;
  bool IsUnlockWeapon(int weaponID) const;
  bool IsUnlockMap(int mapID) const;
  // Null when the hero is not owned.
  HeroData* GetHeroData(int heroID);
  // 1 when not owned, the same as a freshly unlocked one.
  int GetHeroLv(int heroID) const;
  int GetWeaponLv(int weaponID) const;
  // The current map's level in a mode (1 to 3); 1 for an unowned map or another mode.
  int GetCurMapLv(int modeID) const;
  void SetCurMapLv(int modeID, int addLv);
  void AddWeaponLv(int weaponID, int addLv);
  // Raises the level and, for stat 101 to 104, that stat's bonus points.
  void AddHeroLv(int heroID, int addLv, int propertyID, int propertyValue);
  // Stat id -> bonus points for a run: 101-104 from the equipped hero, 201-203
  // from 0, then the equipped sword's first stat pair sets its stat to sword
  // level + base value. Throws std::runtime_error when the equipped hero is not
  // owned or the pair is incomplete, std::out_of_range when the sword has no row.
  std::map<int, float> GetCurProperty() const;

  // The player's record: the empty record until ReadJson.
  ::UserData UserData;

 private:
  static engine::Json Loader(const std::string& fileName);
  static std::string ReadKeySetting();

  std::filesystem::path JsonPath() const;
  ::UserData GetInitUserData() const;
  HeroData GetNewHeroData(int heroID) const;
  WeaponData GetNewWeaponData(int weaponID) const;
  MapData GetNewMapData(int mapID) const;

  const std::string& CheckedKey() const;
  // The record in one file; empty (after moving a damaged file aside) when the
  // file is missing or does not read as a record.
  std::optional<::UserData> ReadRecord(const std::filesystem::path& file) const;
  // Moves a file (or folder) that cannot be a save out of the way, and logs it.
  static void SetAside(const std::filesystem::path& file, const std::string& why);
  const HeroData* FindHero(int heroID) const;
  const WeaponData* FindWeapon(int weaponID) const;
  const MapData* FindCurMap() const;

  std::string strReKey;
  std::string _strSaveID = "0";
};
