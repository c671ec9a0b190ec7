/*
 * Turns a JSON description into a controller of states, transitions and default parameters, and
 * samples a state's keys into a pose. load looks in a cache that lives as long as the process and
 * only on a miss hands the file's text to parse. parse reads the states first, because the default
 * state and the ends of each transition are turned from names into indices into that list. A
 * structural mistake throws with the source named, so a broken controller never reaches the cache.
 */
#include "engine/anim/AnimatorController.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>

#include "engine/assets/Resources.h"

namespace engine {

namespace {

[[noreturn]] void fail(std::string_view source, const std::string& what) {
  throw std::runtime_error("animator controller \"" + std::string(source) + "\": " + what);
}

// An absent vector gives the fallback, which is how a key without "scale" gets 1, 1, 1 instead of
// collapsing to zero; anything else must have exactly three entries.
Vec3 readVec3(const Json& value, Vec3 fallback, std::string_view source) {
  if (value.isNull())
    return fallback;
  if (!value.isArray() || value.size() != 3)
    fail(source, "a vector must be three numbers");
  return {value.at(0).asFloat(), value.at(1).asFloat(), value.at(2).asFloat()};
}

AnimatorController::Key readKey(const Json& k, std::string_view source) {
  AnimatorController::Key key;
  key.time = k.has("time") ? k["time"].asFloat() : 0.0f;
  key.position = readVec3(k["position"], {}, source);
  key.rotation = readVec3(k["rotation"], {}, source);
  key.scale = readVec3(k["scale"], {1, 1, 1}, source);
  return key;
}

AnimatorController::State readState(const Json& s, std::string_view source) {
  AnimatorController::State state;
  if (!s["name"].isString())
    fail(source, "a state without a name");
  state.name = s["name"].asString();
  if (s.has("length"))
    state.length = s["length"].asFloat();
  if (state.length <= 0.0f)
    fail(source, "state \"" + state.name + "\" needs a positive length");
  state.loop = s.has("loop") && s["loop"].asBool();
  Json keys = s["keys"];
  for (std::size_t i = 0; keys.isArray() && i < keys.size(); ++i)
    state.keys.push_back(readKey(keys.at(i), source));
  // sample walks the keys in ascending time and needs this order. The sort is stable so that keys
  // with equal times keep their order in the description, which allows a jump: with two keys at
  // 0.5, t = 0.5 gives the first and anything later blends from the second.
  std::stable_sort(state.keys.begin(), state.keys.end(),
                   [](const auto& a, const auto& b) { return a.time < b.time; });
  return state;
}

Vec3 lerp(Vec3 a, Vec3 b, float t) {
  return a + (b - a) * t;
}

}  // namespace

std::shared_ptr<const AnimatorController> AnimatorController::load(std::string_view path) {
  // Keyed by the file found, so a different asset folder never sees a stale entry.
  static std::map<std::string, std::shared_ptr<const AnimatorController>> cache;
  auto file = Resources::locate(path, {"", ".json"});
  if (!file)
    throw ResourceError("animator controller not found: " + std::string(path));
  std::string key = file->string();
  if (auto found = cache.find(key); found != cache.end())
    return found->second;
  auto controller = std::make_shared<const AnimatorController>(
      parse(Json::parse(Resources::loadText(path)), path));
  // Stored only after parse has succeeded, so a load that threw is tried afresh the next time.
  cache.emplace(key, controller);
  return controller;
}

AnimatorController AnimatorController::parse(const Json& d, std::string_view source) {
  AnimatorController c;
  Json states = d["states"];
  if (!states.isArray() || states.size() == 0)
    fail(source, "no states");
  for (std::size_t i = 0; i < states.size(); ++i)
    c.states_.push_back(readState(states.at(i), source));

  Json params = d["parameters"];
  if (params.isObject()) {
    for (const std::string& name : params.keys())
      c.parameters_.emplace_back(name, params[name].asBool());
  }
  if (d.has("defaultState")) {
    c.defaultState_ = c.stateIndex(d["defaultState"].asString());
    if (c.defaultState_ < 0)
      fail(source, "no default state \"" + d["defaultState"].asString() + "\"");
  }
  if (d.has("target"))
    c.target_ = d["target"].asString();
  // A negative time becomes 0, which keeps the fallback usable: in a transition a negative blend
  // means "use this value".
  if (d.has("blendTime"))
    c.blendTime_ = std::max(0.0f, d["blendTime"].asFloat());

  Json transitions = d["transitions"];
  for (std::size_t i = 0; transitions.isArray() && i < transitions.size(); ++i) {
    Json t = transitions.at(i);
    Transition tr;
    // A missing "from" counts as "any". The word is reserved here, so a state of that name cannot
    // be singled out as a source.
    std::string from = t["from"].isString() ? t["from"].asString() : "any";
    tr.from = from == "any" ? Transition::kAnyState : c.stateIndex(from);
    tr.to = c.stateIndex(t["to"].isString() ? t["to"].asString() : "");
    // kAnyState and "not found" are both -1, so the index alone cannot tell them apart and the
    // text of "from" is tested too.
    if ((from != "any" && tr.from < 0) || tr.to < 0)
      fail(source, "transition " + std::to_string(i) + " names a state that does not exist");
    Json conditions = t["conditions"];
    if (conditions.isObject()) {
      for (const std::string& name : conditions.keys())
        tr.conditions.emplace_back(name, conditions[name].asBool());
    }
    if (t.has("exitTime"))
      tr.exitTime = t["exitTime"].asFloat();
    if (t.has("blend"))
      tr.blend = t["blend"].asFloat();
    c.transitions_.push_back(std::move(tr));
  }
  return c;
}

// Linear search; with duplicate names the first state wins.
int AnimatorController::stateIndex(std::string_view name) const {
  for (std::size_t i = 0; i < states_.size(); ++i) {
    if (states_[i].name == name)
      return static_cast<int>(i);
  }
  return -1;
}

AnimatorController::Key AnimatorController::sample(const State& state, float normalizedTime) {
  if (state.keys.empty())
    return {};
  // Looping keeps the fraction, so 2.25 gives 0.25 and exactly 1 gives 0. Without looping, 2.25
  // and 1 both give 1, the end of the state.
  float t = state.loop ? normalizedTime - std::floor(normalizedTime)
                       : std::clamp(normalizedTime, 0.0f, 1.0f);
  const auto& keys = state.keys;
  if (t <= keys.front().time)
    return keys.front();
  for (std::size_t i = 1; i < keys.size(); ++i) {
    if (t <= keys[i].time) {
      const Key& a = keys[i - 1];
      const Key& b = keys[i];
      float span = b.time - a.time;
      // Here t lies after a and not after b. With keys at 0.2 and 0.6, t = 0.3 gives f = 0.1 / 0.4
      // = 0.25, a quarter of the way to b.
      float f = span > 0.0f ? (t - a.time) / span : 1.0f;
      return {t, lerp(a.position, b.position, f), lerp(a.rotation, b.rotation, f),
              lerp(a.scale, b.scale, f)};
    }
  }
  // Past the last key its pose is held, in looping states too: there is no blend from the last key
  // back to the first, so a smooth loop needs matching end poses.
  return keys.back();
}

}  // namespace engine
