/*
 * Builds a sword row from JSON or from plain values, and prints it as text.
 */
#include "game/data/cfg/TbGame/Weapon.h"

#include "game/data/cfg/RowFields.h"

namespace cfg::TbGame {

namespace {
constexpr const char* kRow = "TbGame.Weapon";
}

// Property is checked only as an array of arrays of numbers: an empty list or a pair with one
// number loads without an error, so code that indexes into it must check the sizes itself.
Weapon::Weapon(const engine::Json& node)
    : ID(RowFields::readInt(node, "ID", kRow)),
      Name(RowFields::readString(node, "Name", kRow)),
      Property(RowFields::readIntMatrix(node, "Property", kRow)),
      Price(RowFields::readInt(node, "Price", kRow)) {}

Weapon::Weapon(int ID, std::string Name, std::vector<std::vector<int>> Property, int Price)
    : ID(ID), Name(std::move(Name)), Property(std::move(Property)), Price(Price) {}

std::shared_ptr<Weapon> Weapon::DeserializeWeapon(const engine::Json& node) {
  return std::make_shared<Weapon>(node);
}

std::string Weapon::ToString() const {
  return "{ ID:" + std::to_string(ID) + ",Name:" + Name +
         ",Property:" + RowFields::matrixText(Property) + ",Price:" + std::to_string(Price) + ",}";
}

}  // namespace cfg::TbGame
