/*
 * Builds the four tables one after another through the loader, then gives each the by-name map of
 * all four for its resolve step.
 */
#include "game/data/cfg/Tables.h"

namespace cfg {

Tables::Tables(const Loader& loader)
    : tbProperty_(loader("tbgame_tbproperty")),
      tbHero_(loader("tbgame_tbhero")),
      tbWeapon_(loader("tbgame_tbweapon")),
      tbLingmai_(loader("tbgame_tblingmai")) {
  // Filled once all four members exist, since it points at them. It is local, so a row must not
  // keep a reference to it.
  const TableMap tables = {
      {TbGame::TbProperty::kName, &tbProperty_},
      {TbGame::TbHero::kName, &tbHero_},
      {TbGame::TbWeapon::kName, &tbWeapon_},
      {TbGame::TbLingmai::kName, &tbLingmai_},
  };
  tbProperty_.Resolve(tables);
  tbHero_.Resolve(tables);
  tbWeapon_.Resolve(tables);
  tbLingmai_.Resolve(tables);
}

void Tables::TranslateText(const TextTranslator& translator) {
  tbProperty_.TranslateText(translator);
  tbHero_.TranslateText(translator);
  tbWeapon_.TranslateText(translator);
  tbLingmai_.TranslateText(translator);
}

}  // namespace cfg
