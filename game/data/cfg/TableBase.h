#pragma once

#include <functional>
#include <string>
#include <unordered_map>

namespace cfg {

class TableBase;

// Tables by name ("TbGame.TbHero"), handed to the resolve step of every table.
using TableMap = std::unordered_map<std::string, const TableBase*>;
// (key, text) -> translated text.
using TextTranslator = std::function<std::string(const std::string&, const std::string&)>;

// What every configuration table is, so that tables can be looked up by name.
class TableBase {
 public:
  virtual ~TableBase() = default;
};

}  // namespace cfg
