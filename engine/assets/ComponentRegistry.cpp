/*
 * Keeps factories by component type name and hands out the currently bound registry through one
 * process-wide pointer. bind has to come before current, which throws while nothing is bound.
 */
#include "engine/assets/ComponentRegistry.h"

#include <stdexcept>

namespace engine {

namespace {
ComponentRegistry* boundRegistry = nullptr;
}

ComponentRegistry& ComponentRegistry::current() {
  if (!boundRegistry)
    throw std::logic_error("no engine is running");
  return *boundRegistry;
}

// Takes no ownership, so the registry must stay alive while bound; null unbinds it.
void ComponentRegistry::bind(ComponentRegistry* registry) {
  boundRegistry = registry;
}

// Adding a name again replaces its earlier factory.
void ComponentRegistry::add(std::string name, Factory factory) {
  factories_[std::move(name)] = std::move(factory);
}

bool ComponentRegistry::has(std::string_view name) const {
  return factories_.count(name) > 0;
}

std::vector<std::string> ComponentRegistry::names() const {
  std::vector<std::string> out;
  for (const auto& [name, factory] : factories_)
    out.push_back(name);
  return out;
}

std::unique_ptr<Component> ComponentRegistry::create(std::string_view name) const {
  auto it = factories_.find(name);
  if (it == factories_.end()) {
    throw std::runtime_error("unknown component type \"" + std::string(name) + "\"");
  }
  return it->second();
}

}  // namespace engine
