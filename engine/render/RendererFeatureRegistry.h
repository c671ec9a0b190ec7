#pragma once

#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/render/RendererFeature.h"

namespace engine {

// Type name -> factory, for the renderer features that the pipeline settings name.
// The engine holds one, as it holds the component registry; the renderer registers
// its own features in it and the game its own with its components. Written in headers
// alone, so that the frame loop holds it without linking the renderer.
class RendererFeatureRegistry {
 public:
  using Factory = std::function<std::unique_ptr<RendererFeature>()>;

  // The running engine's registry; throws when no engine runs.
  static RendererFeatureRegistry& current() {
    if (!bound_)
      throw std::logic_error("no engine is running");
    return *bound_;
  }
  static void bind(RendererFeatureRegistry* registry) { bound_ = registry; }

  template <class T>
  void add() {
    add(T::kTypeName, [] { return std::make_unique<T>(); });
  }
  void add(std::string name, Factory factory) { factories_[std::move(name)] = std::move(factory); }
  bool has(std::string_view name) const { return factories_.find(name) != factories_.end(); }
  // Throws std::invalid_argument when the name is unknown.
  std::unique_ptr<RendererFeature> create(std::string_view name) const {
    auto it = factories_.find(name);
    if (it == factories_.end())
      throw std::invalid_argument("no renderer feature type \"" + std::string(name) + "\"");
    return it->second();
  }

 private:
  static inline RendererFeatureRegistry* bound_ = nullptr;
  std::map<std::string, Factory, std::less<>> factories_;
};

}  // namespace engine
