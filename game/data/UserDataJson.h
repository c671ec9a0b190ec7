#pragma once

#include <stdexcept>
#include <string>

#include "engine/json/Json.h"
#include "game/data/UserData.h"

// A save text that is not a record of the expected form.
class SaveFormatError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The save record as JSON: keys are the field names in field order. Reading leaves
// absent (or null) members at their empty value and ignores unknown keys; a member
// of the wrong kind or a number outside its field's range is a SaveFormatError.
class UserDataJson {
 public:
  static engine::Json toJson(const UserData& data);
  static UserData fromJson(const engine::Json& json);

  // Pretty-printed text, the form written to the save file before scrambling.
  static std::string toText(const UserData& data);
  static UserData fromText(const std::string& text);
};
