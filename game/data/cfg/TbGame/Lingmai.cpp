/*
 * Builds one ladder step from JSON or from plain values, and prints it as text.
 */
#include "game/data/cfg/TbGame/Lingmai.h"

#include "game/data/cfg/RowFields.h"

namespace cfg::TbGame {

namespace {
constexpr const char* kRow = "TbGame.Lingmai";
}

// All five members are required, Addition too: a row without one throws SerializationError and no
// object is made. Price and Addition lose any fraction, so 12.7 is stored as 12.
Lingmai::Lingmai(const engine::Json& node)
    : Lv(RowFields::readInt(node, "Lv", kRow)),
      Name(RowFields::readString(node, "Name", kRow)),
      Stage(RowFields::readString(node, "Stage", kRow)),
      Price(RowFields::readInt(node, "Price", kRow)),
      Addition(RowFields::readInt(node, "Addition", kRow)) {}

Lingmai::Lingmai(int Lv, std::string Name, std::string Stage, int Price, int Addition)
    : Lv(Lv), Name(std::move(Name)), Stage(std::move(Stage)), Price(Price), Addition(Addition) {}

std::shared_ptr<Lingmai> Lingmai::DeserializeLingmai(const engine::Json& node) {
  return std::make_shared<Lingmai>(node);
}

// Stage is printed straight after Name, with no quoting, so a comma inside either shows up as is.
std::string Lingmai::ToString() const {
  return "{ Lv:" + std::to_string(Lv) + ",Name:" + Name + ",Stage:" + Stage +
         ",Price:" + std::to_string(Price) + ",Addition:" + std::to_string(Addition) + ",}";
}

}  // namespace cfg::TbGame
