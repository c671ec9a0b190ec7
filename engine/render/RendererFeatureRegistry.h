#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/render/RendererFeature.h"

namespace engine {

// Type name -> factory, for the renderer features that the pipeline settings name.
// The game registers its own with its components.
class RendererFeatureRegistry {
 public:
  using Factory = std::function<std::unique_ptr<RendererFeature>()>;

  template <class T>
  static void add() {
    add(T::kTypeName, [] { return std::make_unique<T>(); });
  }
  static void add(std::string name, Factory factory);
  static bool has(std::string_view name);
  // Throws std::invalid_argument when the name is unknown.
  static std::unique_ptr<RendererFeature> create(std::string_view name);
};

}  // namespace engine
