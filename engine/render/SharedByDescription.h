#pragma once

#include <algorithm>
#include <map>
#include <memory>
#include <string>

#include "engine/json/Json.h"

namespace engine {

// One shared T (a mesh, a material) per description, made by `Make` on first use.
// Copies of one template share its description node, so a pointer lookup finds
// them without writing the description out; equal descriptions elsewhere meet by
// their text. The node entries hold their documents, so an address cannot be
// reused while its entry lives, and entries whose T died are dropped now and then.
template <class T, std::shared_ptr<T> (*Make)(const Json&)>
class SharedByDescription {
 public:
  static std::shared_ptr<T> get(const Json& description) {
    auto& nodes = byNode();
    auto seen = nodes.find(description.identity());
    if (seen != nodes.end()) {
      if (auto existing = seen->second.made.lock())
        return existing;
    }
    auto made = byText(description);
    static std::size_t pruneAt = 64;
    if (nodes.size() >= pruneAt) {
      std::erase_if(nodes, [](const auto& entry) { return entry.second.made.expired(); });
      pruneAt = std::max<std::size_t>(64, nodes.size() * 2);
    }
    nodes[description.identity()] = Seen{description, made};
    return made;
  }

 private:
  struct Seen {
    Json node;
    std::weak_ptr<T> made;
  };
  static std::map<const void*, Seen>& byNode() {
    static std::map<const void*, Seen> nodes;
    return nodes;
  }
  static std::shared_ptr<T> byText(const Json& description) {
    static std::map<std::string, std::weak_ptr<T>> cache;
    std::string key = description.dump();
    if (auto existing = cache[key].lock())
      return existing;
    auto made = Make(description);
    cache[key] = made;
    return made;
  }
};

}  // namespace engine
