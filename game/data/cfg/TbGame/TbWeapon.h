/*
 * Keys the shared row table by Weapon::ID and builds each row with DeserializeWeapon, so a
 * repeated ID fails the load.
 */
#pragma once

#include "engine/json/Json.h"
#include "game/data/cfg/RowTable.h"
#include "game/data/cfg/TbGame/Weapon.h"

namespace cfg::TbGame {

// The flying swords by id.
class TbWeapon : public RowTable<Weapon, &Weapon::ID, &Weapon::DeserializeWeapon> {
 public:
  static constexpr const char* kName = "TbGame.TbWeapon";
  explicit TbWeapon(const engine::Json& root) : RowTable(root, kName) {}
};

}  // namespace cfg::TbGame
