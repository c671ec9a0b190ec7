#pragma once

namespace engine {
class ComponentRegistry;
class RendererFeatureRegistry;
}  // namespace engine

// The components of this folder, by the names scenes and templates use, and its
// render features, by the names the pipeline settings use.
void RegisterEffectsComponents(engine::ComponentRegistry& registry,
                               engine::RendererFeatureRegistry& features);
