/*
 * Keeps one map from type name to factory, built on first use and searched without making a
 * string. Adding a name again replaces its factory. Creation runs the stored factory on each call
 * and hands the result to the caller, and an unknown name throws.
 */
#include "engine/render/RendererFeatureRegistry.h"

#include <map>
#include <stdexcept>

namespace engine {

namespace {

std::map<std::string, RendererFeatureRegistry::Factory, std::less<>>& factories() {
  static std::map<std::string, RendererFeatureRegistry::Factory, std::less<>> map;
  return map;
}

}  // namespace

void RendererFeatureRegistry::add(std::string name, Factory factory) {
  factories()[std::move(name)] = std::move(factory);
}

bool RendererFeatureRegistry::has(std::string_view name) {
  return factories().find(name) != factories().end();
}

std::unique_ptr<RendererFeature> RendererFeatureRegistry::create(std::string_view name) {
  auto it = factories().find(name);
  if (it == factories().end())
    throw std::invalid_argument("no renderer feature type \"" + std::string(name) + "\"");
  return it->second();
}

}  // namespace engine
