/*
 * Keys the shared row table by Property::ID and builds each row with DeserializeProperty, so a
 * stat id given twice fails the load.
 */
#pragma once

#include "engine/json/Json.h"
#include "game/data/cfg/RowTable.h"
#include "game/data/cfg/TbGame/Property.h"

namespace cfg::TbGame {

// Stat id to stat name.
class TbProperty : public RowTable<Property, &Property::ID, &Property::DeserializeProperty> {
 public:
  static constexpr const char* kName = "TbGame.TbProperty";
  explicit TbProperty(const engine::Json& root) : RowTable(root, kName) {}
};

}  // namespace cfg::TbGame
