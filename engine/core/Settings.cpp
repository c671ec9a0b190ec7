/*
 * Holds two JSON objects, the personal one and the shipped one, in one shared static and answers
 * typed queries from them. loadFrom empties both and then fills each through readFile. The typed
 * getters hand lookUp a small reader that accepts or refuses a value; lookUp walks the layers in
 * order and returns the first accepted value, or the fallback when none is left. Refused values go
 * through warnOnce, so a query repeated every frame logs a fault a single time.
 */
#include "engine/core/Settings.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <initializer_list>
#include <optional>
#include <set>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/core/Paths.h"

namespace engine {

namespace {

struct Layer {
  const char* origin;  // names the file in warnings
  Json values = Json::object();
};

struct State {
  Layer personal{"the data folder's settings.json"};
  Layer shipped{"the game's settings.json"};
  // A getter may be asked every frame: each fault is told once per load.
  std::set<std::string> told;
};

State& state() {
  static State s;
  return s;
}

// The whole text is the key of the set, so the same setting warns again if its layer or its shown
// value differs.
void warnOnce(const std::string& text) {
  if (state().told.insert(text).second)
    Log::warning(text);
}

std::string shown(const Json& value) {
  constexpr std::size_t kLongest = 60;
  std::string text = value.dump();
  // Keeps a large list or object from flooding the log: a dump of 200 characters becomes the first
  // 60 plus "...".
  return text.size() > kLongest ? text.substr(0, kLongest) + "..." : text;
}

std::string quoted(const std::string& key) {
  return "setting \"" + key + "\"";
}

// Gives an object in every case, so lookups by key work on the result. A file that cannot be
// opened gives an empty one silently, since either file may be absent; bad content is logged as an
// error first.
Json readFile(const std::filesystem::path& file) {
  std::ifstream in(file);
  if (!in)
    return Json::object();
  std::stringstream text;
  text << in.rdbuf();
  try {
    Json doc = Json::parse(text.str());
    if (doc.isObject())
      return doc;
    Log::error("settings file ", file.string(), " is not a JSON object, ignored");
  } catch (const JsonError& e) {
    Log::error("settings file ", file.string(), " is not valid JSON, ignored: ", e.what());
  }
  return Json::object();
}

// The first layer that holds a readable value of the key; `read` gives none for
// a value of the wrong kind or out of range, which is told and passed over.
template <class T, class Read>
T lookUp(const std::string& key, const T& fallback, const char* kind, Read read,
         std::initializer_list<const Layer*> layers) {
  for (const Layer* layer : layers) {
    Json value = layer->values[key];
    // An explicit null counts as absent: the next layer is asked and nothing is warned about.
    if (value.isNull())
      continue;
    if (std::optional<T> found = read(value))
      return *found;
    warnOnce(quoted(key) + " in " + layer->origin + " is " + shown(value) + ", not " + kind +
             "; ignored");
  }
  return fallback;
}

// The usual order: personal before shipped, so a person's value wins when it is readable.
template <class T, class Read>
T lookUp(const std::string& key, const T& fallback, const char* kind, Read read) {
  return lookUp(key, fallback, kind, read, {&state().personal, &state().shipped});
}

std::optional<std::string> readString(const Json& v) {
  return v.isString() ? std::optional(v.asString()) : std::nullopt;
}

}  // namespace

void Settings::load() {
  loadFrom(Paths::assets() / "settings.json", Paths::persistentData() / "settings.json");
}

void Settings::loadFrom(const std::filesystem::path& shipped,
                        const std::filesystem::path& personal) {
  // Also forgets the warnings already given, so a fault still present after a reload is told
  // again.
  clear();
  state().shipped.values = readFile(shipped);
  state().personal.values = readFile(personal);
}

void Settings::set(const std::string& key, const Json& value) {
  // Goes into the shipped layer, so a personal value for the same key still overrides it.
  state().shipped.values.set(key, value);
}

void Settings::clear() {
  state().shipped.values = Json::object();
  state().personal.values = Json::object();
  state().told.clear();
}

std::string Settings::getString(const std::string& key, const std::string& fallback) {
  return lookUp(key, fallback, "a string", readString);
}

int Settings::getInt(const std::string& key, int fallback) {
  return lookUp(key, fallback, "a whole number in the range of an int",
                [](const Json& v) -> std::optional<int> {
                  if (!v.isNumber())
                    return std::nullopt;
                  // A number that does not fit an int makes asInt throw; caught here, it becomes a
                  // refusal and lookUp moves on to the next layer.
                  try {
                    return v.asInt();
                  } catch (const JsonError&) {
                    return std::nullopt;  // out of range
                  }
                });
}

double Settings::getDouble(const std::string& key, double fallback) {
  return lookUp(key, fallback, "a finite number", [](const Json& v) -> std::optional<double> {
    if (!v.isNumber() || !std::isfinite(v.asDouble()))
      return std::nullopt;
    return v.asDouble();
  });
}

double Settings::getDoubleIn(const std::string& key, double fallback, double min, double max) {
  double value = getDouble(key, fallback);
  // Needs min <= max. The fallback is clamped too, as it arrives in the same variable: with a
  // range of 1 to 120, a setting or a fallback of 500 gives 120.
  double kept = std::clamp(value, min, max);
  if (kept != value) {
    std::ostringstream text;
    text << quoted(key) << " is " << value << ", outside " << min << " to " << max << "; " << kept
         << " is used";
    warnOnce(text.str());
  }
  return kept;
}

bool Settings::getBool(const std::string& key, bool fallback) {
  return lookUp(key, fallback, "true or false", [](const Json& v) -> std::optional<bool> {
    return v.isBool() ? std::optional(v.asBool()) : std::nullopt;
  });
}

std::vector<std::string> Settings::getStringList(const std::string& key) {
  return lookUp(key, std::vector<std::string>{}, "a list of strings",
                [](const Json& v) -> std::optional<std::vector<std::string>> {
                  if (!v.isArray())
                    return std::nullopt;
                  std::vector<std::string> out;
                  for (std::size_t i = 0; i < v.size(); ++i) {
                    // One element of another kind refuses the whole list, so a caller never gets a
                    // list with gaps.
                    if (!v.at(i).isString())
                      return std::nullopt;
                    out.push_back(v.at(i).asString());
                  }
                  return out;
                });
}

Json Settings::getJson(const std::string& key) {
  // Skips lookUp because no kind is asked for: whatever non-null value the personal layer holds
  // wins.
  Json value = state().personal.values[key];
  if (value.isNull())
    value = state().shipped.values[key];
  // A copy, so that a caller who edits the result does not change the stored settings.
  return value.deepCopy();
}

std::string Settings::getShippedString(const std::string& key, const std::string& fallback) {
  if (!state().personal.values[key].isNull()) {
    warnOnce(quoted(key) + " in " + state().personal.origin +
             " is ignored: only the game's own settings give it");
  }
  // Only the shipped layer is passed, so the personal value warned about above cannot reach the
  // result.
  return lookUp(key, fallback, "a string", readString, {&state().shipped});
}

}  // namespace engine
