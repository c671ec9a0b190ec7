#include "engine/setup/EngineSetup.h"

namespace engine {

std::unique_ptr<Engine> createEngine(const EngineOptions& options) {
  auto engine = std::make_unique<Engine>(options);
  return engine;
}

}  // namespace engine
