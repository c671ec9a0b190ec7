#pragma once

namespace engine {
class ComponentRegistry;
}

// The components of this folder, by the names scenes and templates use, and the
// panel openers that lower folders reach through GameUtil.
void RegisterMenusComponents(engine::ComponentRegistry& registry);
