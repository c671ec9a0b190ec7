#pragma once

#include <memory>

#include "engine/runtime/Engine.h"

namespace engine {
class ComponentRegistry;
}

// The game's component types, by the names its scenes and templates use.
void RegisterGameComponents(engine::ComponentRegistry& registry);

// The engine with every backend and the game's components registered.
std::unique_ptr<engine::Engine> CreateGameEngine(const engine::EngineOptions& options);
