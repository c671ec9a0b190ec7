#pragma once

namespace engine {
class ComponentRegistry;
}

// The developer aids' components (the frame-time label, the screenshot key, the
// gizmo and editor guides), by the names scenes and templates use.
void RegisterDevAidsComponents(engine::ComponentRegistry& registry);
