#pragma once

namespace engine {
class ComponentRegistry;
}

// The framework extras' components, by the names templates and scenes give them.
void RegisterExtrasComponents(engine::ComponentRegistry& registry);
