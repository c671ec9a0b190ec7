#pragma once

#include <string>
#include <vector>

#include "engine/json/Json.h"

namespace cfg {

// Reading one member of a row's JSON object with its kind test, and the text
// form of list fields. `row` names the row class in error messages.
class RowFields {
 public:
  // A JSON number, its fraction dropped toward zero.
  static int readInt(const engine::Json& object, const char* key, const char* row);
  static std::string readString(const engine::Json& object, const char* key, const char* row);
  // An array of arrays of numbers; empty arrays are fine at both levels.
  static std::vector<std::vector<int>> readIntMatrix(const engine::Json& object, const char* key,
                                                     const char* row);

  // "[[201,5],[202,1]]"
  static std::string matrixText(const std::vector<std::vector<int>>& matrix);

 private:
  static int toInt(const engine::Json& number, const char* key, const char* row);
};

}  // namespace cfg
