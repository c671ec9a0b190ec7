/*
 * Looks up keys in one small table, by name or by SDL key code; a key not listed gives nullopt.
 */
#include "engine/window/KeyMap.h"

#include <SDL2/SDL_keycode.h>

#include <algorithm>
#include <cctype>

namespace engine {

namespace {

struct Entry {
  const char* name;
  int sdl;
  Key key;
};

// Names must be lower case here, because fromName() lowers its input before comparing. Two entries
// may share a Key: "return" and "enter" both give Key::Return, so the main and keypad keys act
// alike.
const Entry kKeys[] = {
    {"q", SDLK_q, Key::Q},
    {"p", SDLK_p, Key::P},
    {"w", SDLK_w, Key::W},
    {"a", SDLK_a, Key::A},
    {"s", SDLK_s, Key::S},
    {"d", SDLK_d, Key::D},
    {"space", SDLK_SPACE, Key::Space},
    {"escape", SDLK_ESCAPE, Key::Escape},
    {"left", SDLK_LEFT, Key::Left},
    {"right", SDLK_RIGHT, Key::Right},
    {"up", SDLK_UP, Key::Up},
    {"down", SDLK_DOWN, Key::Down},
    {"return", SDLK_RETURN, Key::Return},
    {"enter", SDLK_KP_ENTER, Key::Return},
    {"backspace", SDLK_BACKSPACE, Key::Backspace},
};

}  // namespace

std::optional<Key> KeyMap::fromName(const std::string& name) {
  std::string lower = name;
  // The unsigned char matters: tolower() is undefined for negative values other than EOF.
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  for (const auto& e : kKeys) {
    if (lower == e.name)
      return e.key;
  }
  return std::nullopt;
}

std::optional<Key> KeyMap::fromSdl(int keycode) {
  for (const auto& e : kKeys) {
    if (keycode == e.sdl)
      return e.key;
  }
  return std::nullopt;
}

}  // namespace engine
