#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/json/Json.h"
#include "game/data/cfg/RowBase.h"

namespace cfg::TbGame {

// A flying sword: its name, unlock price, and [stat id, base value] pairs of which
// only the first counts (the run bonus and the sword panel's text).
class Weapon : public RowBase {
 public:
  static constexpr int TypeId = 1221340234;

  explicit Weapon(const engine::Json& node);
  Weapon(int ID, std::string Name, std::vector<std::vector<int>> Property, int Price);
  static std::shared_ptr<Weapon> DeserializeWeapon(const engine::Json& node);

  const int ID;
  const std::string Name;
  const std::vector<std::vector<int>> Property;
  const int Price;

  std::string ToString() const override;
  int GetTypeId() const override { return TypeId; }
};

}  // namespace cfg::TbGame
