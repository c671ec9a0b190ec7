/*
 * Turns the members of a row's JSON object into C++ values and throws SerializationError at the
 * first one of the wrong kind, so a row constructor either gets every field or does not finish.
 * Each number, whether it stands alone or inside a matrix, goes through toInt, which holds the
 * truncation and range rules.
 */
#include "game/data/cfg/RowFields.h"

#include <cmath>
#include <limits>

#include "game/data/cfg/SerializationError.h"

namespace cfg {

namespace {

[[noreturn]] void fail(const char* row, const char* key, const char* expected) {
  throw SerializationError(std::string(row) + "." + key + ": expected " + expected);
}

}  // namespace

int RowFields::toInt(const engine::Json& number, const char* key, const char* row) {
  if (!number.isNumber())
    fail(row, key, "a number");
  // Truncating before the range test lets 2147483647.5 pass as 2147483647, and -2.9 becomes -2.
  // The test below is a negated "inside the range", so NaN, which fails both comparisons, is
  // refused as well.
  double value = std::trunc(number.asDouble());
  // Converting a double outside int's range is undefined, so refuse it here.
  if (!(value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max()))
    fail(row, key, "a number within the int range");
  return static_cast<int>(value);
}

int RowFields::readInt(const engine::Json& object, const char* key, const char* row) {
  return toInt(object[key], key, row);
}

std::string RowFields::readString(const engine::Json& object, const char* key, const char* row) {
  engine::Json member = object[key];
  if (!member.isString())
    fail(row, key, "a string");
  return member.asString();
}

std::vector<std::vector<int>> RowFields::readIntMatrix(const engine::Json& object, const char* key,
                                                       const char* row) {
  engine::Json outer = object[key];
  if (!outer.isArray())
    fail(row, key, "an array of arrays of numbers");
  // One inner vector per JSON array from the start, so an empty inner array keeps its place:
  // [[],[201,5]] gives two entries, the first empty.
  std::vector<std::vector<int>> matrix(outer.size());
  for (std::size_t i = 0; i < outer.size(); ++i) {
    engine::Json inner = outer.at(i);
    if (!inner.isArray())
      fail(row, key, "an array of arrays of numbers");
    matrix[i].reserve(inner.size());
    for (std::size_t k = 0; k < inner.size(); ++k)
      matrix[i].push_back(toInt(inner.at(k), key, row));
  }
  return matrix;
}

std::string RowFields::matrixText(const std::vector<std::vector<int>>& matrix) {
  std::string text = "[";
  for (std::size_t i = 0; i < matrix.size(); ++i) {
    if (i > 0)
      text += ",";
    text += "[";
    for (std::size_t k = 0; k < matrix[i].size(); ++k) {
      if (k > 0)
        text += ",";
      text += std::to_string(matrix[i][k]);
    }
    text += "]";
  }
  return text + "]";
}

}  // namespace cfg
