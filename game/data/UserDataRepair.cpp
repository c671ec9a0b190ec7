/*
 * Brings a loaded save back within what the game's tables and constants allow, changing the record
 * in place and logging a warning for each correction. Records with unknown ids are dropped first,
 * then levels and the balance are brought into range, and the equipped hero and sword, the current
 * map and the mode are checked last. That order matters: an equipped hero whose record was just
 * dropped must be found missing and replaced from the fresh record.
 */
#include "game/data/UserDataRepair.h"

#include <algorithm>
#include <vector>

#include "engine/core/Log.h"

namespace {

class Repairs {
 public:
  // Only a reference to the account name is kept, so the string must outlive this object.
  explicit Repairs(const std::string& account) : account_(account) {}

  void warn(const std::string& what) const {
    engine::Log::warning("save of account ", account_, " repaired: ", what);
  }

  // Changes and logs only a value out of range: with bounds 1 to 50, a level of 0 becomes 1 and 73
  // becomes 50. The bounds must be in order, as std::clamp is undefined when the lowest exceeds
  // the highest.
  void clamp(int& value, int lowest, int highest, const std::string& what) const {
    int kept = std::clamp(value, lowest, highest);
    if (kept == value)
      return;
    warn(what + " " + std::to_string(value) + " is outside " + std::to_string(lowest) + " to " +
         std::to_string(highest) + ", set to " + std::to_string(kept));
    value = kept;
  }

  void atLeast(int& value, int lowest, const std::string& what) const {
    if (value >= lowest)
      return;
    warn(what + " " + std::to_string(value) + " is below " + std::to_string(lowest) + ", set to " +
         std::to_string(lowest));
    value = lowest;
  }

  // Drops every record whose id `known` refuses.
  template <class Record, class Known>
  void dropUnknown(std::vector<Record>& list, const std::string& kind, Known known) const {
    // The predicate runs exactly once per record, so each dropped record gives one warning; those
    // that remain keep their order.
    std::erase_if(list, [&](const Record& record) {
      if (known(record.ID))
        return false;
      warn(kind + " " + std::to_string(record.ID) + " is not in the game, its record dropped");
      return true;
    });
  }

  // An equipped id must name an owned record; else the starting one is equipped
  // and, should its record have gone, owned again as at the start.
  template <class Record>
  void equipOwned(int& equipped, std::vector<Record>& list, const std::vector<Record>& start,
                  const std::string& kind) const {
    // With no starting record there is nothing to fall back on, and the equipped id stays as it
    // is.
    if (owns(list, equipped) || start.empty())
      return;
    const Record& first = start.front();
    warn("the equipped " + kind + " " + std::to_string(equipped) + " is not owned, " + kind + " " +
         std::to_string(first.ID) + " equipped instead");
    equipped = first.ID;
    // The starting record may still be owned, with its level; it is then only equipped, not added
    // a second time.
    if (!owns(list, first.ID))
      list.insert(list.begin(), first);
  }

 private:
  template <class Record>
  static bool owns(const std::vector<Record>& list, int id) {
    return std::any_of(list.begin(), list.end(), [id](const Record& r) { return r.ID == id; });
  }

  const std::string& account_;
};

bool isMap(int id) {
  return id >= UserDataRepair::kFirstMapID && id <= UserDataRepair::kLastMapID;
}

}  // namespace

void UserDataRepair::Apply(UserData& data, const UserData& fresh, const cfg::Tables& tables,
                           const std::string& account) {
  const Repairs repairs(account);
  repairs.dropUnknown(data.HeroDataList, "hero",
                      [&](int id) { return tables.TbHero().GetOrDefault(id) != nullptr; });
  repairs.dropUnknown(data.WeaponDataList, "sword",
                      [&](int id) { return tables.TbWeapon().GetOrDefault(id) != nullptr; });
  repairs.dropUnknown(data.MapDataList, "map", isMap);

  // The ladder's rows are the hero levels, from 1 up without gaps.
  const int topHeroLevel = std::max(1, static_cast<int>(tables.TbLingmai().DataList().size()));
  // An empty ladder still gives a top level of 1, which keeps the bounds of the clamp in order.
  for (HeroData& hero : data.HeroDataList)
    repairs.clamp(hero.Lv, 1, topHeroLevel, "hero " + std::to_string(hero.ID) + "'s level");
  // A sword has no top level: strengthening goes on as long as stones last.
  for (WeaponData& sword : data.WeaponDataList)
    repairs.atLeast(sword.Lv, 1, "sword " + std::to_string(sword.ID) + "'s level");
  for (MapData& map : data.MapDataList) {
    const std::string name = "map " + std::to_string(map.ID) + "'s level in mode ";
    // Map levels begin at 0, unlike those of heroes and swords, so 0 passes without a warning.
    repairs.clamp(map.CurModeLv_1, 0, kTopMapLevel, name + "1");
    repairs.clamp(map.CurModeLv_2, 0, kTopMapLevel, name + "2");
    repairs.clamp(map.CurModeLv_3, 0, kTopMapLevel, name + "3");
  }
  repairs.atLeast(data.CurMoney, 0, "the balance");

  // Starting records come in after the drops and clamps above and are not checked again, so
  // `fresh` must itself be valid.
  repairs.equipOwned(data.CurHeroID, data.HeroDataList, fresh.HeroDataList, "hero");
  repairs.equipOwned(data.CurWeaponID, data.WeaponDataList, fresh.WeaponDataList, "sword");
  // The id range alone decides here; MapDataList is not consulted.
  if (!isMap(data.CurMapID)) {
    repairs.warn("the current map " + std::to_string(data.CurMapID) + " is not in the game, map " +
                 std::to_string(fresh.CurMapID) + " instead");
    data.CurMapID = fresh.CurMapID;
  }
  if (data.CurModeID < kFirstModeID || data.CurModeID > kLastModeID) {
    repairs.warn("the mode " + std::to_string(data.CurModeID) + " is not one of the game's, mode " +
                 std::to_string(fresh.CurModeID) + " instead");
    data.CurModeID = fresh.CurModeID;
  }
}
