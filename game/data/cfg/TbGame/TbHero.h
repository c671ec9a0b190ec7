/*
 * Keys the shared row table by Hero::ID and builds each row with DeserializeHero, so a repeated ID
 * fails the load.
 */
#pragma once

#include "engine/json/Json.h"
#include "game/data/cfg/RowTable.h"
#include "game/data/cfg/TbGame/Hero.h"

namespace cfg::TbGame {

// The heroes by id.
class TbHero : public RowTable<Hero, &Hero::ID, &Hero::DeserializeHero> {
 public:
  static constexpr const char* kName = "TbGame.TbHero";
  explicit TbHero(const engine::Json& root) : RowTable(root, kName) {}
};

}  // namespace cfg::TbGame
