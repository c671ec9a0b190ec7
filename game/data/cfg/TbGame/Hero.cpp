/*
 * Builds a hero row from JSON or from plain values, and prints it as text.
 */
#include "game/data/cfg/TbGame/Hero.h"

#include "game/data/cfg/RowFields.h"

namespace cfg::TbGame {

namespace {
constexpr const char* kRow = "TbGame.Hero";
}

// The fields are const and are read in declaration order, so with several bad members the error
// names the first among ID, Name, Property and Price.
Hero::Hero(const engine::Json& node)
    : ID(RowFields::readInt(node, "ID", kRow)),
      Name(RowFields::readString(node, "Name", kRow)),
      Property(RowFields::readIntMatrix(node, "Property", kRow)),
      Price(RowFields::readInt(node, "Price", kRow)) {}

Hero::Hero(int ID, std::string Name, std::vector<std::vector<int>> Property, int Price)
    : ID(ID), Name(std::move(Name)), Property(std::move(Property)), Price(Price) {}

std::shared_ptr<Hero> Hero::DeserializeHero(const engine::Json& node) {
  return std::make_shared<Hero>(node);
}

// Gives, for example, "{ ID:1,Name:A,Property:[[101,5]],Price:0,}".
std::string Hero::ToString() const {
  return "{ ID:" + std::to_string(ID) + ",Name:" + Name +
         ",Property:" + RowFields::matrixText(Property) + ",Price:" + std::to_string(Price) + ",}";
}

}  // namespace cfg::TbGame
