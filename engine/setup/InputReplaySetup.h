#pragma once

#include <string>

#include "engine/replay/InputReplayModule.h"
#include "engine/runtime/Engine.h"

namespace engine {

// Adds the player of an input script to the engine, with the engine's own
// conditions besides those given: WAIT_SCENE (the active scene, by name or path,
// with no load pending), WAIT_OBJECT (an active object of that name) and WAIT_ONE
// (exactly one active object of that name, as when a replaced one has gone). Its
// taps find their objects through the UI's rectangles and its raycast; its
// pictures come from the renderer (headless, where nothing is drawn, none is
// written and the step passes), its reports go to the log. A picture's name is
// taken inside the data folder: one that would lead out of it fails its step.
InputReplayModule& addInputReplay(Engine& engine, InputReplay replay,
                                  ReplayConditions conditions = {});

// One log line: "live counts at LABEL: objects=... resident-kb=N".
void logLiveCounts(const Engine& engine, const std::string& label);

}  // namespace engine
