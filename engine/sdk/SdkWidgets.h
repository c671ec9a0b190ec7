#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/math/Color.h"
#include "engine/math/Vec2.h"
#include "engine/render/Draw2D.h"

namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui

namespace engine {

// The store services' own screens, built in code from the engine's UI controls:
// they belong to the services, not to the game's templates.
class SdkWidgets {
 public:
  // A screen-space canvas above the game's own, kept across scene loads.
  static GameObject& overlayCanvas(const std::string& name, int sortingOrder);
  // A rectangle at `position` from the parent's centre.
  static GameObject& box(GameObject& parent, const std::string& name, Vec2 position, Vec2 size);
  // A rectangle that fills the parent.
  static GameObject& fill(GameObject& parent, const std::string& name);
  static ui::Image& image(GameObject& object, Color color);
  static ui::Text& label(GameObject& object, const std::string& text, int fontSize, Color color,
                         TextAnchor anchor = TextAnchor::MiddleCenter);
  // A coloured button with a centred caption on a child "Text".
  static ui::Button& button(GameObject& parent, const std::string& name, const std::string& caption,
                            Vec2 position, Vec2 size, Color color);
};

}  // namespace engine
