#pragma once

#include "engine/json/Json.h"
#include "game/data/cfg/RowTable.h"
#include "game/data/cfg/TbGame/Lingmai.h"

namespace cfg::TbGame {

// The hero strengthening ladder by level; its row count is the highest hero level.
class TbLingmai : public RowTable<Lingmai, &Lingmai::Lv, &Lingmai::DeserializeLingmai> {
 public:
  static constexpr const char* kName = "TbGame.TbLingmai";
  explicit TbLingmai(const engine::Json& root) : RowTable(root, kName) {}
};

}  // namespace cfg::TbGame
