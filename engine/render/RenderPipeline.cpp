#include "engine/render/RenderPipeline.h"

#include <algorithm>

namespace engine {

namespace {

std::vector<std::unique_ptr<RendererFeature>>& list() {
  static std::vector<std::unique_ptr<RendererFeature>> features;
  return features;
}

}  // namespace

RendererFeature& RenderPipeline::addFeature(std::unique_ptr<RendererFeature> feature) {
  feature->create();
  list().push_back(std::move(feature));
  return *list().back();
}

void RenderPipeline::removeFeature(const RendererFeature* feature) {
  std::erase_if(list(), [&](const auto& f) { return f.get() == feature; });
}

const std::vector<std::unique_ptr<RendererFeature>>& RenderPipeline::features() {
  return list();
}

void RenderPipeline::clear() {
  list().clear();
}

}  // namespace engine
