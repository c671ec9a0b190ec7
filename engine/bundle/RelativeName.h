#pragma once

#include <string_view>

namespace engine {

// True for a name that, joined to a folder, stays inside that folder on every
// system: relative, no ".." segment, no backslash, no drive letter ("C:..."), no NUL.
// Names inside a bundle and bundle names from a manifest come from outside the game.
bool staysInsideFolder(std::string_view name);

}  // namespace engine
