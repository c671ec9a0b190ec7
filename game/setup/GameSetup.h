#pragma once

#include <memory>

#include "engine/runtime/Engine.h"

namespace engine {
class ComponentRegistry;
class ReplayConditions;
class RendererFeatureRegistry;
}  // namespace engine

// The game's component types, by the names its scenes and templates use, and its
// renderer features, by the names the pipeline settings use.
void RegisterGameComponents(engine::ComponentRegistry& registry,
                            engine::RendererFeatureRegistry& features);

// What an input script can wait for that only the game can tell: WAIT_PANEL NAME,
// a panel of that name open on the canvas.
void AddGameReplayConditions(engine::ReplayConditions& conditions);

// The engine with every backend and the game's components registered.
std::unique_ptr<engine::Engine> CreateGameEngine(const engine::EngineOptions& options);
