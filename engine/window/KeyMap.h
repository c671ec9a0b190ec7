#pragma once

#include <optional>
#include <string>

#include "engine/core/Input.h"

namespace engine {

// Names and window key codes of the game's keys.
class KeyMap {
 public:
  // "Q", "p", "Space", "escape", "Left", ...: case does not matter.
  static std::optional<Key> fromName(const std::string& name);
  static std::optional<Key> fromSdl(int keycode);
};

}  // namespace engine
