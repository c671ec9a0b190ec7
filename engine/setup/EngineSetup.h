#pragma once

#include <memory>

#include "engine/runtime/Engine.h"

namespace engine {

// An engine with every backend: real ones, or null ones for a headless run.
std::unique_ptr<Engine> createEngine(const EngineOptions& options);

}  // namespace engine
