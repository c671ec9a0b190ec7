/*
 * Turns the player's record into scrambled JSON text on disk and back, and answers and applies the
 * game's rules on the copy in memory. ReadJson picks the account, and JsonPath derives the file
 * name from it, so it must run before SaveJson for the save to land in that account's file.
 * Reading goes through ReadRecord for the main file, then the backup, and ends in either a
 * repaired record or a starting one. The rule methods share that one record, and GetCurProperty
 * joins it with the tables.
 */
#include "game/data/ConfigManger.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/Settings.h"
#include "engine/platform/Device.h"
#include "game/data/GameMode.h"
#include "game/data/SaveFile.h"
#include "game/data/StatID.h"
#include "game/data/TextScramble.h"
#include "game/data/UserDataJson.h"
#include "game/data/UserDataRepair.h"

namespace {

constexpr const char* kKeySetting = "save.key";
constexpr std::size_t kKeyLength = 9;

// The characters are taken as unsigned char because std::isdigit is undefined for negative values.
// An empty key fails on its length.
bool isValidKey(const std::string& key) {
  return key.size() == kKeyLength &&
         std::all_of(key.begin(), key.end(), [](unsigned char c) { return std::isdigit(c); });
}

// The account id comes from the sign-in service; it must not be able to name a
// file outside the data folder, so anything but [A-Za-z0-9._-] is %-encoded.
std::string fileNameSafe(const std::string& id) {
  static const char* kHex = "0123456789ABCDEF";
  std::string out;
  for (unsigned char c : id) {
    if (std::isalnum(c) || c == '_' || c == '-' || c == '.') {
      out += static_cast<char>(c);
    } else {
      out += '%';
      // High four bits first, then the low four: '/' is 0x2F and becomes %2F. A '%' in the id is
      // encoded too, as %25, so two different ids never give the same text.
      out += kHex[c >> 4];
      out += kHex[c & 0xF];
    }
  }
  return out;
}

// The result points into the vector, so an Unlock call that appends to the same list can leave it
// dangling. Look the record up again after unlocking.
template <class Record>
Record* firstWithId(std::vector<Record>& list, int id) {
  auto it = std::find_if(list.begin(), list.end(), [id](const Record& r) { return r.ID == id; });
  return it == list.end() ? nullptr : &*it;
}

template <class Record>
const Record* firstWithId(const std::vector<Record>& list, int id) {
  // The cast selects the overload above, which only reads the list; without it this function would
  // call itself without end.
  return firstWithId(const_cast<std::vector<Record>&>(list), id);
}

}  // namespace

// A missing or malformed key does not stop construction. CheckedKey reports it at the first load
// or save, so code that needs only the tables can run without one.
ConfigManger::ConfigManger() : Table(&ConfigManger::Loader), strReKey(ReadKeySetting()) {}

// Runs while the constructor is still building Table, so it must not depend on strReKey or
// _strSaveID, which are initialised later.
engine::Json ConfigManger::Loader(const std::string& fileName) {
  return engine::Json::parse(engine::Resources::loadText("GenerateDatas/json/" + fileName));
}

// The key lives in the shipped settings, never in code, and never in a player's
// own settings: it shapes every save's bytes, so changing it would make each save
// read as damaged (re-keying saves would take a migration, not a setting). Tests
// and tools that run without loading the settings still find it in the shipped file.
std::string ConfigManger::ReadKeySetting() {
  std::string key = engine::Settings::getShippedString(kKeySetting);
  if (!key.empty() || !engine::Resources::exists("settings.json"))
    return key;
  try {
    engine::Json shipped = engine::Json::parse(engine::Resources::loadText("settings.json"));
    engine::Json value = shipped[kKeySetting];
    // A key written as an unquoted JSON number counts as missing, and CheckedKey then throws.
    return value.isString() ? value.asString() : std::string();
  } catch (const std::exception& e) {
    engine::Log::error("cannot read the shipped settings for the save key: ", e.what());
    return {};
  }
}

const std::string& ConfigManger::CheckedKey() const {
  if (!isValidKey(strReKey))
    throw std::runtime_error(std::string("the setting \"") + kKeySetting +
                             "\" must be a string of 9 decimal digits");
  return strReKey;
}

std::string ConfigManger::StrEncryption(const std::string& conten, const std::string& ckey) {
  return TextScramble::apply(conten, ckey);
}

// Scrambling twice with one key has to give back the text, or ReadRecord could not read what
// SaveJson wrote.
std::string ConfigManger::ReStrEncryption(const std::string& conten, const std::string& ckey) {
  return TextScramble::apply(conten, ckey);
}

// Account "a/b" is kept in sd_a%2Fb.txt. Until ReadJson sets an id, the path is that of account
// "0".
std::filesystem::path ConfigManger::JsonPath() const {
  return engine::Paths::persistentData() / ("sd_" + fileNameSafe(_strSaveID) + ".txt");
}

void ConfigManger::SaveJson() {
  // Checked before the file is touched, so a bad key throws and leaves the existing save as it
  // was.
  const std::string& key = CheckedKey();
  SaveFile file(JsonPath());
  engine::Log::debug("saving ", file.path().string());
  file.write(StrEncryption(UserDataJson::toText(UserData), key));
}

void ConfigManger::ReadJson(const std::string& strSaveID) {
  // Called only for its exception. With a bad key, good saves would unscramble to nonsense and be
  // set aside as damaged. Throwing here also leaves the current account id and record unchanged.
  CheckedKey();
  _strSaveID = strSaveID;
  SaveFile file(JsonPath());
  // A folder where the save's backup belongs would make every later save fail; it
  // goes out of the way like a damaged save.
  if (SaveFile::inspect(file.backupPath()) == SaveFile::Found::NotAFile)
    SetAside(file.backupPath(), "it is not a file");
  std::optional<::UserData> loaded = ReadRecord(file.path());
  // A missing main file leads here as well as a damaged one, so a lone backup is still restored. A
  // main save that reads well but belongs to another device does not: its backup is not tried.
  if (!loaded && SaveFile::inspect(file.backupPath()) != SaveFile::Found::Nothing) {
    loaded = ReadRecord(file.backupPath());
    if (loaded)
      engine::Log::warning("save of account ", _strSaveID, " restored from its backup");
  }
  // Another device's save is replaced at the next save, as if there were none.
  if (loaded && loaded->strUId == engine::Device::uniqueIdentifier()) {
    UserData = std::move(*loaded);
    // Ids the tables lack or levels out of range would stop the lobby half-built.
    UserDataRepair::Apply(UserData, GetInitUserData(), Table, _strSaveID);
  } else {
    UserData = GetInitUserData();
  }
}

std::optional<::UserData> ConfigManger::ReadRecord(const std::filesystem::path& file) const {
  switch (SaveFile::inspect(file)) {
    case SaveFile::Found::Nothing:
      return std::nullopt;
    case SaveFile::Found::NotAFile:
      SetAside(file, "it is not a file");
      return std::nullopt;
    case SaveFile::Found::TooLarge:
      SetAside(file, "it is larger than " + std::to_string(SaveFile::kMaxBytes) + " bytes");
      return std::nullopt;
    case SaveFile::Found::File:
      break;
  }
  // When no bytes come back, the file stays in place, unlike one whose content fails to parse.
  std::optional<std::string> bytes = SaveFile::readBytes(file);
  if (!bytes)
    return std::nullopt;
  try {
    // Uses strReKey unchecked because ReadJson has already called CheckedKey. Only SaveFormatError
    // marks the file as damaged; other exceptions pass to the caller.
    return UserDataJson::fromText(ReStrEncryption(*bytes, strReKey));
  } catch (const SaveFormatError& e) {
    SetAside(file, e.what());
    return std::nullopt;
  }
}

void ConfigManger::SetAside(const std::filesystem::path& file, const std::string& why) {
  // The move comes first because the log line names the place where the file ended up.
  std::filesystem::path aside = SaveFile::keepAside(file);
  engine::Log::error("save file ", file.string(), " is damaged (", why, "); kept as ",
                     aside.string());
}

::UserData ConfigManger::GetInitUserData() const {
  ::UserData data;
  // ReadJson compares this id at the next load; a save without it would be taken for another
  // device's and replaced.
  data.strUId = engine::Device::uniqueIdentifier();
  data.CurHeroID = 1;
  data.CurWeaponID = 1;
  data.CurMapID = 1;
  data.CurModeID = GameMode::Exploration;
  data.CurMoney = 5000;
  // The current ids set above need matching records: GetCurProperty throws when the current hero
  // is not in the list.
  data.HeroDataList.push_back(GetNewHeroData(1));
  data.WeaponDataList.push_back(GetNewWeaponData(1));
  data.MapDataList.push_back(GetNewMapData(1));
  return data;
}

HeroData ConfigManger::GetNewHeroData(int heroID) const {
  HeroData hero;
  hero.ID = heroID;
  hero.Lv = 1;
  return hero;
}

WeaponData ConfigManger::GetNewWeaponData(int weaponID) const {
  WeaponData weapon;
  weapon.ID = weaponID;
  weapon.Lv = 1;
  weapon.UnLock = 1;
  return weapon;
}

MapData ConfigManger::GetNewMapData(int mapID) const {
  MapData map;
  map.ID = mapID;
  map.UnLock = 1;
  return map;
}

void ConfigManger::UnlockHeroData(int heroID) {
  UserData.HeroDataList.push_back(GetNewHeroData(heroID));
}

void ConfigManger::UnlockWeaponData(int weaponID) {
  UserData.WeaponDataList.push_back(GetNewWeaponData(weaponID));
}

void ConfigManger::UnlockMapData(int mapID) {
  UserData.MapDataList.push_back(GetNewMapData(mapID));
}

// Owning means having a record in the list, for heroes, weapons and maps alike; the UnLock field
// is not consulted.
bool ConfigManger::IsUnlockHero(int heroID) const {
  return FindHero(heroID) != nullptr;
}

bool ConfigManger::IsUnlockWeapon(int weaponID) const {
  return FindWeapon(weaponID) != nullptr;
}

bool ConfigManger::IsUnlockMap(int mapID) const {
  return firstWithId(UserData.MapDataList, mapID) != nullptr;
}

const HeroData* ConfigManger::FindHero(int heroID) const {
  return firstWithId(UserData.HeroDataList, heroID);
}

const WeaponData* ConfigManger::FindWeapon(int weaponID) const {
  return firstWithId(UserData.WeaponDataList, weaponID);
}

const MapData* ConfigManger::FindCurMap() const {
  return firstWithId(UserData.MapDataList, UserData.CurMapID);
}

HeroData* ConfigManger::GetHeroData(int heroID) {
  return firstWithId(UserData.HeroDataList, heroID);
}

int ConfigManger::GetHeroLv(int heroID) const {
  const HeroData* hero = FindHero(heroID);
  return hero ? hero->Lv : 1;
}

int ConfigManger::GetWeaponLv(int weaponID) const {
  const WeaponData* weapon = FindWeapon(weaponID);
  return weapon ? weapon->Lv : 1;
}

int ConfigManger::GetCurMapLv(int modeID) const {
  const MapData* map = FindCurMap();
  if (!map)
    return 1;
  switch (modeID) {
    case GameMode::Exploration:
      return map->CurModeLv_1;
    case GameMode::Competition:
      return map->CurModeLv_2;
    case GameMode::Task:
      return map->CurModeLv_3;
    default:
      return 1;
  }
}

// Adds to the level rather than setting it: level 3 with addLv 2 becomes 5. No upper bound is
// applied here, and an unowned current map or another mode changes nothing.
void ConfigManger::SetCurMapLv(int modeID, int addLv) {
  MapData* map = firstWithId(UserData.MapDataList, UserData.CurMapID);
  if (!map)
    return;
  switch (modeID) {
    case GameMode::Exploration:
      map->CurModeLv_1 += addLv;
      break;
    case GameMode::Competition:
      map->CurModeLv_2 += addLv;
      break;
    case GameMode::Task:
      map->CurModeLv_3 += addLv;
      break;
    default:
      break;
  }
}

// An unowned weapon is ignored and gets no record, so GetWeaponLv goes on answering 1 for it.
void ConfigManger::AddWeaponLv(int weaponID, int addLv) {
  if (WeaponData* weapon = firstWithId(UserData.WeaponDataList, weaponID))
    weapon->Lv += addLv;
}

void ConfigManger::AddHeroLv(int heroID, int addLv, int propertyID, int propertyValue) {
  HeroData* hero = GetHeroData(heroID);
  if (!hero)
    return;
  hero->Lv += addLv;
  // Points accumulate: two raises of 5 give 10. GetCurProperty repeats this pairing of stats and
  // Property fields, so the two must change together.
  switch (propertyID) {
    case StatID::SpiritPowerMax:
      hero->Property_1 += propertyValue;
      break;
    case StatID::Speed:
      hero->Property_2 += propertyValue;
      break;
    case StatID::DashSpeed:
      hero->Property_3 += propertyValue;
      break;
    case StatID::DashDuration:
      hero->Property_4 += propertyValue;
      break;
    default:
      break;  // the level rise stands
  }
}

std::map<int, float> ConfigManger::GetCurProperty() const {
  const HeroData* hero = FindHero(UserData.CurHeroID);
  if (!hero)
    throw std::runtime_error("the equipped hero " + std::to_string(UserData.CurHeroID) +
                             " is not owned");
  const cfg::TbGame::Weapon& sword = Table.TbWeapon().Get(UserData.CurWeaponID);
  // Both numbers of the first pair are read by index below, so a shorter pair has to be stopped
  // here. Later pairs are not used.
  if (sword.Property.empty() || sword.Property.front().size() < 2)
    throw std::runtime_error("sword " + std::to_string(sword.ID) +
                             " has no complete first stat pair");

  std::map<int, float> bonus = {
      {StatID::SpiritPowerMax, static_cast<float>(hero->Property_1)},
      {StatID::Speed, static_cast<float>(hero->Property_2)},
      {StatID::DashSpeed, static_cast<float>(hero->Property_3)},
      {StatID::DashDuration, static_cast<float>(hero->Property_4)},
      {StatID::SpiritPowerPerStone, 0.0f},
      {StatID::StonesPerPickUp, 0.0f},
      {StatID::MagnetRadius, 0.0f},
  };
  const std::vector<int>& pair = sword.Property.front();
  // An int sum first: level 1 already adds one point above the table's base value.
  bonus[pair[0]] = static_cast<float>(GetWeaponLv(sword.ID) + pair[1]);
  return bonus;
}
