// A replay file as --input reads it, fed to the input state frame by frame.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <string>

#include "engine/core/Input.h"
#include "engine/replay/InputReplay.h"
#include "fuzz/FuzzQuiet.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  FuzzQuiet("input_replay");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string text(reinterpret_cast<const char*>(data), size);
  try {
    engine::InputReplay replay = engine::InputReplay::parse(text);
    engine::Input::reset();
    // Every input step into the input state, a frame each.
    for (const engine::InputReplay::Event& step : replay.events()) {
      if (step.isInput())
        engine::InputReplay::feed(step, 540, 960);
      engine::Input::beginFrame();
    }
  } catch (const std::exception&) {
    // A bad line is a clear error.
  }
  return 0;
}
