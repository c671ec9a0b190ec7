#pragma once

namespace engine {
class ComponentRegistry;
}

// The components of this folder, by the names scenes and templates use.
void RegisterOnlineComponents(engine::ComponentRegistry& registry);
