#pragma once

#include <memory>
#include <vector>

#include "engine/render/RendererFeature.h"

namespace engine {

// The renderer features that every camera runs, in the order they were added.
class RenderPipeline {
 public:
  // Calls create() on the feature and keeps it; returns it for the caller's use.
  static RendererFeature& addFeature(std::unique_ptr<RendererFeature> feature);
  static void removeFeature(const RendererFeature* feature);
  static const std::vector<std::unique_ptr<RendererFeature>>& features();
  static void clear();
};

}  // namespace engine
