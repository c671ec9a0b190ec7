#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

// Type name -> factory, for the component types that templates and scenes name.
class ComponentRegistry {
 public:
  using Factory = std::function<std::unique_ptr<Component>()>;

  static ComponentRegistry& current();
  static void bind(ComponentRegistry* registry);

  // The world calls components made here only for the per-frame hooks T overrides.
  template <class T>
  void add() {
    add(T::kTypeName, [] { return makeComponent<T>(); });
  }
  void add(std::string name, Factory factory);
  bool has(std::string_view name) const;
  // Every registered type name, in order.
  std::vector<std::string> names() const;
  // Throws when the name is unknown.
  std::unique_ptr<Component> create(std::string_view name) const;

 private:
  std::map<std::string, Factory, std::less<>> factories_;
};

}  // namespace engine
