#include "engine/core/Settings.h"

#include <fstream>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/core/Paths.h"

namespace engine {

namespace {

Json& values() {
  static Json v = Json::object();
  return v;
}

}  // namespace

void Settings::load() {
  loadFrom({Paths::assets() / "settings.json", Paths::persistentData() / "settings.json"});
}

void Settings::loadFrom(const std::vector<std::filesystem::path>& files) {
  for (const auto& file : files) {
    std::ifstream in(file);
    if (!in)
      continue;
    std::stringstream text;
    text << in.rdbuf();
    try {
      Json doc = Json::parse(text.str());
      for (const auto& key : doc.keys())
        values().set(key, doc[key]);
    } catch (const JsonError& e) {
      Log::error("settings file ", file.string(), " is not valid JSON, ignored: ", e.what());
    }
  }
}

void Settings::set(const std::string& key, const Json& value) {
  values().set(key, value);
}
void Settings::clear() {
  values() = Json::object();
}

std::string Settings::getString(const std::string& key, const std::string& fallback) {
  Json v = values()[key];
  return v.isString() ? v.asString() : fallback;
}

int Settings::getInt(const std::string& key, int fallback) {
  Json v = values()[key];
  return v.isNumber() ? v.asInt() : fallback;
}

double Settings::getDouble(const std::string& key, double fallback) {
  Json v = values()[key];
  return v.isNumber() ? v.asDouble() : fallback;
}

bool Settings::getBool(const std::string& key, bool fallback) {
  Json v = values()[key];
  return v.isBool() ? v.asBool() : fallback;
}

std::vector<std::string> Settings::getStringList(const std::string& key) {
  std::vector<std::string> out;
  Json v = values()[key];
  for (std::size_t i = 0; i < v.size(); ++i) {
    if (v.at(i).isString())
      out.push_back(v.at(i).asString());
  }
  return out;
}

Json Settings::getJson(const std::string& key) {
  return values()[key].deepCopy();
}

}  // namespace engine
