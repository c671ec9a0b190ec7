// A replay file as --input reads it, fed to the input state frame by frame.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <string>

#include "engine/core/Input.h"
#include "engine/window/InputReplay.h"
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
    // Frame by frame over the first frames, then the rest at once.
    for (std::int64_t frame = 0; frame < 64 && !replay.finished(); ++frame) {
      replay.feedUpTo(frame, 540, 960);
      engine::Input::beginFrame();
    }
    replay.feedUpTo(INT64_MAX, 540, 960);
    engine::Input::beginFrame();
  } catch (const std::exception&) {
    // A bad line is a clear error.
  }
  return 0;
}
