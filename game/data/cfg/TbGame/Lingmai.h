#pragma once

#include <memory>
#include <string>

#include "engine/json/Json.h"
#include "game/data/cfg/RowBase.h"

namespace cfg::TbGame {

// One step of the hero strengthening ladder: the realm (Name) and the step within
// it (Stage) of hero level Lv, and the stone price of reaching that level.
// Addition is kept but used by nothing.
class Lingmai : public RowBase {
 public:
  static constexpr int TypeId = -1839512271;

  explicit Lingmai(const engine::Json& node);
  Lingmai(int Lv, std::string Name, std::string Stage, int Price, int Addition);
  static std::shared_ptr<Lingmai> DeserializeLingmai(const engine::Json& node);

  const int Lv;
  const std::string Name;
  const std::string Stage;
  const int Price;
  const int Addition;

  std::string ToString() const override;
  int GetTypeId() const override { return TypeId; }
};

}  // namespace cfg::TbGame
