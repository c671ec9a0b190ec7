#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/json/Json.h"
#include "game/data/cfg/SerializationError.h"
#include "game/data/cfg/TableBase.h"

namespace cfg {

// The pattern every table follows: rows in file order and by key, built from the
// file's top-level array. `KeyField` is the row's key (ID, or Lv for the ladder).
template <class Row, const int Row::*KeyField,
          std::shared_ptr<Row> (*Deserialize)(const engine::Json&)>
class RowTable : public TableBase {
 public:
  using RowPtr = std::shared_ptr<Row>;

  // Throws std::out_of_range naming the table and the key.
  const Row& Get(int key) const {
    auto it = dataMap_.find(key);
    if (it == dataMap_.end())
      throw std::out_of_range(name_ + ": no row with key " + std::to_string(key));
    return *it->second;
  }
  const Row& operator[](int key) const { return Get(key); }
  // Null when no row has the key.
  const Row* GetOrDefault(int key) const {
    auto it = dataMap_.find(key);
    return it == dataMap_.end() ? nullptr : it->second.get();
  }

  const std::unordered_map<int, RowPtr>& DataMap() const { return dataMap_; }
  const std::vector<RowPtr>& DataList() const { return dataList_; }

  void Resolve(const TableMap& tables) {
    for (const auto& row : dataList_)
      row->Resolve(tables);
  }
  void TranslateText(const TextTranslator& translator) {
    for (const auto& row : dataList_)
      row->TranslateText(translator);
  }

 protected:
  // Throws SerializationError for a row that fails its kind tests or a root that
  // is not an array, std::invalid_argument for a key given twice.
  RowTable(const engine::Json& root, std::string name) : name_(std::move(name)) {
    if (!root.isArray())
      throw SerializationError(name_ + ": the file's top level is not an array");
    dataList_.reserve(root.size());
    for (std::size_t i = 0; i < root.size(); ++i) {
      RowPtr row = Deserialize(root.at(i));
      dataList_.push_back(row);
      int key = (*row).*KeyField;
      if (!dataMap_.emplace(key, row).second)
        throw std::invalid_argument(name_ + ": key " + std::to_string(key) + " is given twice");
    }
  }

 private:
  std::string name_;
  std::unordered_map<int, RowPtr> dataMap_;
  std::vector<RowPtr> dataList_;
};

}  // namespace cfg
