#pragma once

namespace engine {
class ComponentRegistry;
}

// The components of this folder, by the names scenes and templates use, and the
// run's set-up that the scene flow reaches through SenceManger::LoadingHero.
void RegisterRaceComponents(engine::ComponentRegistry& registry);
