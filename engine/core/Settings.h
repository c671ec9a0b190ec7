#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/json/Json.h"

namespace engine {

// Values the game takes from outside the code: ids, keys, addresses, time-outs.
// Read from the shipped "settings.json" in the assets, then overridden key by key
// by "settings.json" in the player's data folder when that exists.
class Settings {
 public:
  static void load();
  static void loadFrom(const std::vector<std::filesystem::path>& files);
  static void set(const std::string& key, const Json& value);  // tests
  static void clear();

  static std::string getString(const std::string& key, const std::string& fallback = "");
  static int getInt(const std::string& key, int fallback);
  static double getDouble(const std::string& key, double fallback);
  static bool getBool(const std::string& key, bool fallback);
  static std::vector<std::string> getStringList(const std::string& key);
  // A structured value as it stands; null when the key is absent.
  static Json getJson(const std::string& key);
};

}  // namespace engine
