#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/json/Json.h"

namespace engine {

// Values the game takes from outside the code: ids, keys, addresses, time-outs.
// The game's own "settings.json" in the assets gives them; a person's
// "settings.json" in the data folder overrides them key by key, except the values
// read with getShippedString.
//
// A getter never throws: a value of the wrong kind, or one its type cannot hold,
// is passed over with one warning naming the key and the value, and the getter
// gives the shipped value in its place, or its fallback when that is no better.
class Settings {
 public:
  static void load();
  // `shipped` is the game's own file, `personal` the data folder's; either may be missing.
  static void loadFrom(const std::filesystem::path& shipped, const std::filesystem::path& personal);
  // Tests: a value as if the game shipped it.
  static void set(const std::string& key, const Json& value);
  static void clear();

  static std::string getString(const std::string& key, const std::string& fallback = "");
  // A number; a fraction is dropped toward zero.
  static int getInt(const std::string& key, int fallback);
  static double getDouble(const std::string& key, double fallback);
  // For the times, counts and sizes the code converts: a value outside [min, max]
  // is clamped into it (with a warning) before anyone converts it.
  static double getDoubleIn(const std::string& key, double fallback, double min, double max);
  static bool getBool(const std::string& key, bool fallback);
  static std::vector<std::string> getStringList(const std::string& key);
  // A structured value as it stands; null when the key is absent.
  static Json getJson(const std::string& key);
  // A value that must be the same for every player, such as one that shapes a
  // stored file: only the game's own settings give it, and a data-folder value
  // for the key is ignored with a warning.
  static std::string getShippedString(const std::string& key, const std::string& fallback = "");
};

}  // namespace engine
