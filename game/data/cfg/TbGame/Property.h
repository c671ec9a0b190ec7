#pragma once

#include <memory>
#include <string>

#include "engine/json/Json.h"
#include "game/data/cfg/RowBase.h"

namespace cfg::TbGame {

// The name of a stat: 101 to 104 hero stats, 201 to 203 sword stats.
class Property : public RowBase {
 public:
  static constexpr int TypeId = 920286339;

  explicit Property(const engine::Json& node);
  Property(int ID, std::string Name);
  static std::shared_ptr<Property> DeserializeProperty(const engine::Json& node);

  const int ID;
  const std::string Name;

  std::string ToString() const override;
  int GetTypeId() const override { return TypeId; }
};

}  // namespace cfg::TbGame
