/*
 * Builds a stat name row from JSON or from plain values, and prints it as text.
 */
#include "game/data/cfg/TbGame/Property.h"

#include "game/data/cfg/RowFields.h"

namespace cfg::TbGame {

namespace {
constexpr const char* kRow = "TbGame.Property";
}

// ID is read before Name because the fields are declared in that order; a failure in either leaves
// no row.
Property::Property(const engine::Json& node)
    : ID(RowFields::readInt(node, "ID", kRow)), Name(RowFields::readString(node, "Name", kRow)) {}

Property::Property(int ID, std::string Name) : ID(ID), Name(std::move(Name)) {}

std::shared_ptr<Property> Property::DeserializeProperty(const engine::Json& node) {
  return std::make_shared<Property>(node);
}

std::string Property::ToString() const {
  return "{ ID:" + std::to_string(ID) + ",Name:" + Name + ",}";
}

}  // namespace cfg::TbGame
