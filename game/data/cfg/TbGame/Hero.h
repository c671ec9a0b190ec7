#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/json/Json.h"
#include "game/data/cfg/RowBase.h"

namespace cfg::TbGame {

// A hero: its name, its unlock price in spirit stones (0: unlocked by a rewarded
// video instead) and a stat list that is kept but used by nothing.
class Hero : public RowBase {
 public:
  static constexpr int TypeId = 260042152;

  explicit Hero(const engine::Json& node);
  Hero(int ID, std::string Name, std::vector<std::vector<int>> Property, int Price);
  static std::shared_ptr<Hero> DeserializeHero(const engine::Json& node);

  const int ID;
  const std::string Name;
  const std::vector<std::vector<int>> Property;
  const int Price;

  std::string ToString() const override;
  int GetTypeId() const override { return TypeId; }
};

}  // namespace cfg::TbGame
