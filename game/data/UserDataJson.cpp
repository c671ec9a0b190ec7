/*
 * Converts the save record to JSON text and back, with one pair of functions for each kind of
 * record. Writing builds an object member by member and prints it; reading parses the text, then
 * fills default records through helpers that check each member's kind before storing it. Keys are
 * spelled out once on each side, so a field that is added or renamed has to change in both.
 * Failures of parsing and of checking both reach the caller of fromText as SaveFormatError.
 */
#include "game/data/UserDataJson.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace {

constexpr int kIndent = 4;

// The fraction is dropped before the range test, so for an int field 2147483647.9 is accepted
// while 2147483648 is not. The test is written as a negated "in range", which makes a NaN fail it
// too. The field is assigned last and keeps its old value on every other path.
template <class Int>
void readNumber(const engine::Json& object, const char* key, Int& field) {
  engine::Json member = object[key];
  if (member.isNull())
    return;
  if (!member.isNumber())
    throw SaveFormatError(std::string("save member \"") + key + "\" is not a number");
  // Range test on the double first: converting an out-of-range double is undefined.
  double value = std::trunc(member.asDouble());
  // max + 1 is a power of two, exact as a double even where max itself is not.
  if (!(value >= static_cast<double>(std::numeric_limits<Int>::min()) &&
        value < static_cast<double>(std::numeric_limits<Int>::max()) + 1.0))
    throw SaveFormatError(std::string("save member \"") + key + "\" is out of range");
  field = static_cast<Int>(member.asInt64());
}

// Nothing is converted: a number under a string key is an error, not its digits as text.
void readString(const engine::Json& object, const char* key, std::string& field) {
  engine::Json member = object[key];
  if (member.isNull())
    return;
  if (!member.isString())
    throw SaveFormatError(std::string("save member \"") + key + "\" is not a string");
  field = member.asString();
}

// Each list element must be an object; `readOne` fills a record from it.
template <class Record, class ReadOne>
void readList(const engine::Json& object, const char* key, std::vector<Record>& list,
              ReadOne readOne) {
  // A null member returns before the list is touched, so the record keeps the empty list it
  // started with.
  engine::Json member = object[key];
  if (member.isNull())
    return;
  if (!member.isArray())
    throw SaveFormatError(std::string("save member \"") + key + "\" is not an array");
  for (std::size_t i = 0; i < member.size(); ++i) {
    engine::Json element = member.at(i);
    if (!element.isObject())
      throw SaveFormatError(std::string("an element of \"") + key + "\" is not an object");
    // A new default record for each element, so members absent from one element read as 0 and do
    // not carry over from the element before.
    Record record;
    readOne(element, record);
    // Order and duplicate ids are kept as they stand in the file; lookups that take the first
    // record with an id depend on that order.
    list.push_back(record);
  }
}

// The keys must match those in readHero letter for letter. A key that differs raises no error on
// reading: the member counts as absent and the field stays 0.
engine::Json heroToJson(const HeroData& h) {
  engine::Json j = engine::Json::object();
  j.set("ID", h.ID);
  j.set("Lv", h.Lv);
  j.set("UnLock", h.UnLock);
  j.set("Property_1", h.Property_1);
  j.set("Property_2", h.Property_2);
  j.set("Property_3", h.Property_3);
  j.set("Property_4", h.Property_4);
  return j;
}

engine::Json weaponToJson(const WeaponData& w) {
  engine::Json j = engine::Json::object();
  j.set("ID", w.ID);
  j.set("Lv", w.Lv);
  j.set("UnLock", w.UnLock);
  return j;
}

engine::Json mapToJson(const MapData& m) {
  engine::Json j = engine::Json::object();
  j.set("ID", m.ID);
  j.set("CurModeLv_1", m.CurModeLv_1);
  j.set("CurModeLv_2", m.CurModeLv_2);
  j.set("CurModeLv_3", m.CurModeLv_3);
  j.set("UnLock", m.UnLock);
  return j;
}

template <class Record, class ToJson>
engine::Json listToJson(const std::vector<Record>& list, ToJson toJson) {
  engine::Json array = engine::Json::array();
  // An empty list is written as an empty array, not left out.
  for (const auto& record : list)
    array.push(toJson(record));
  return array;
}

void readHero(const engine::Json& j, HeroData& h) {
  readNumber(j, "ID", h.ID);
  readNumber(j, "Lv", h.Lv);
  readNumber(j, "UnLock", h.UnLock);
  readNumber(j, "Property_1", h.Property_1);
  readNumber(j, "Property_2", h.Property_2);
  readNumber(j, "Property_3", h.Property_3);
  readNumber(j, "Property_4", h.Property_4);
}

void readWeapon(const engine::Json& j, WeaponData& w) {
  readNumber(j, "ID", w.ID);
  readNumber(j, "Lv", w.Lv);
  readNumber(j, "UnLock", w.UnLock);
}

void readMap(const engine::Json& j, MapData& m) {
  readNumber(j, "ID", m.ID);
  readNumber(j, "CurModeLv_1", m.CurModeLv_1);
  readNumber(j, "CurModeLv_2", m.CurModeLv_2);
  readNumber(j, "CurModeLv_3", m.CurModeLv_3);
  readNumber(j, "UnLock", m.UnLock);
}

}  // namespace

// The order of these calls is meant to follow the field order of UserData, which is the key order
// of the file.
engine::Json UserDataJson::toJson(const UserData& d) {
  engine::Json j = engine::Json::object();
  j.set("strUId", d.strUId);
  j.set("CurHeroID", d.CurHeroID);
  j.set("CurWeaponID", d.CurWeaponID);
  j.set("CurMapID", d.CurMapID);
  j.set("CurModeID", d.CurModeID);
  j.set("CurMoney", d.CurMoney);
  j.set("ADReceiveTime_1", d.ADReceiveTime_1);
  j.set("ADReceiveTime_2", d.ADReceiveTime_2);
  j.set("ADReceiveTime_3", d.ADReceiveTime_3);
  j.set("OnHookTime", d.OnHookTime);
  j.set("HeroDataList", listToJson(d.HeroDataList, heroToJson));
  j.set("WeaponDataList", listToJson(d.WeaponDataList, weaponToJson));
  j.set("MapDataList", listToJson(d.MapDataList, mapToJson));
  return j;
}

UserData UserDataJson::fromJson(const engine::Json& j) {
  if (!j.isObject())
    throw SaveFormatError("save text is not a JSON object");
  // Starts as the empty record, so a save without some member, such as OnHookTime, still loads
  // with 0 there.
  UserData d;
  readString(j, "strUId", d.strUId);
  readNumber(j, "CurHeroID", d.CurHeroID);
  readNumber(j, "CurWeaponID", d.CurWeaponID);
  readNumber(j, "CurMapID", d.CurMapID);
  readNumber(j, "CurModeID", d.CurModeID);
  readNumber(j, "CurMoney", d.CurMoney);
  readNumber(j, "ADReceiveTime_1", d.ADReceiveTime_1);
  readNumber(j, "ADReceiveTime_2", d.ADReceiveTime_2);
  readNumber(j, "ADReceiveTime_3", d.ADReceiveTime_3);
  readNumber(j, "OnHookTime", d.OnHookTime);
  readList(j, "HeroDataList", d.HeroDataList, readHero);
  readList(j, "WeaponDataList", d.WeaponDataList, readWeapon);
  readList(j, "MapDataList", d.MapDataList, readMap);
  return d;
}

std::string UserDataJson::toText(const UserData& data) {
  return toJson(data).dump(kIndent);
}

UserData UserDataJson::fromText(const std::string& text) {
  try {
    // fromJson runs inside the try as well; its own SaveFormatError is not a JsonError and passes
    // through with its message unchanged.
    return fromJson(engine::Json::parse(text));
  } catch (const engine::JsonError& e) {
    throw SaveFormatError(std::string("save text is not valid JSON: ") + e.what());
  }
}
