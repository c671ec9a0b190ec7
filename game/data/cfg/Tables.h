#pragma once

#include <functional>
#include <string>

#include "engine/json/Json.h"
#include "game/data/cfg/TableBase.h"
#include "game/data/cfg/TbGame/TbHero.h"
#include "game/data/cfg/TbGame/TbLingmai.h"
#include "game/data/cfg/TbGame/TbProperty.h"
#include "game/data/cfg/TbGame/TbWeapon.h"

namespace cfg {

// The four configuration tables, each built from the parsed JSON the loader gives
// for its file name ("tbgame_tbhero" ...). There is no partial load: any table that
// cannot be read or built fails the constructor.
class Tables {
 public:
  using Loader = std::function<engine::Json(const std::string& fileName)>;

  explicit Tables(const Loader& loader);

  const TbGame::TbProperty& TbProperty() const { return tbProperty_; }
  const TbGame::TbHero& TbHero() const { return tbHero_; }
  const TbGame::TbWeapon& TbWeapon() const { return tbWeapon_; }
  const TbGame::TbLingmai& TbLingmai() const { return tbLingmai_; }

  void TranslateText(const TextTranslator& translator);

 private:
  // Declared in load order: property, hero, weapon, ladder.
  TbGame::TbProperty tbProperty_;
  TbGame::TbHero tbHero_;
  TbGame::TbWeapon tbWeapon_;
  TbGame::TbLingmai tbLingmai_;
};

}  // namespace cfg
