#pragma once

#include <string>

#include "game/data/cfg/TableBase.h"

namespace cfg {

// What every configuration row is. No row refers to another table and no row
// text is translated, so the resolve and translate steps do nothing.
class RowBase {
 public:
  virtual ~RowBase() = default;
  virtual std::string ToString() const = 0;
  virtual int GetTypeId() const = 0;

  void Resolve(const TableMap& /*tables*/) {}
  void TranslateText(const TextTranslator& /*translator*/) {}
};

}  // namespace cfg
