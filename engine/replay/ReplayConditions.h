#pragma once

#include <functional>
#include <map>
#include <string>

namespace engine {

// The conditions an input script can wait for (WAIT_NAME ARGUMENT), by name. The
// engine gives its own (a scene, an object); the game adds those only it can tell.
class ReplayConditions {
 public:
  using Condition = std::function<bool(const std::string& argument)>;

  void add(const std::string& name, Condition condition) {
    conditions_[name] = std::move(condition);
  }
  // Null for a name nobody gave.
  const Condition* find(const std::string& name) const {
    auto it = conditions_.find(name);
    return it == conditions_.end() ? nullptr : &it->second;
  }
  // "OBJECT, PANEL, SCENE": for messages.
  std::string names() const {
    std::string out;
    for (const auto& [name, condition] : conditions_)
      out += (out.empty() ? "" : ", ") + name;
    return out;
  }

 private:
  std::map<std::string, Condition> conditions_;
};

}  // namespace engine
