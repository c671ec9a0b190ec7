#pragma once

#include <string>
#include <string_view>

#include "engine/ui/Sprite.h"

namespace engine::ui {

// Sprites by resource path ("UI/Role/HeroIcon_1"): the description "<path>.json"
// under the asset folder is painted once and kept. A missing or damaged
// description is logged once and gives a visible placeholder (a magenta checker),
// never an exception, so a panel still opens.
class SpriteLibrary {
 public:
  static Sprite load(std::string_view path);
  // The same, but a missing or damaged sprite gives an empty one (still logged once),
  // for callers that leave an image without a sprite rather than show the placeholder.
  static Sprite tryLoad(std::string_view path);
  static bool has(std::string_view path);
  // Forgets every sprite (tests; assets changed on disk).
  static void clear();
  static Sprite placeholder();
};

}  // namespace engine::ui
