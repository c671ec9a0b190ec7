#pragma once

#include "engine/math/Color.h"
#include "engine/tween/Tween.h"

namespace engine::ui {

class CanvasGroup;
class Graphic;
class Image;

// Tweens of UI values. Each is linked to its target's object: destroying the
// object kills the tween without completing it.
class UiTween {
 public:
  static Tween fade(CanvasGroup& group, float endAlpha, float duration);
  static Tween fillAmount(Image& image, float endAmount, float duration);
  static Tween color(Graphic& graphic, Color endColor, float duration);
  static Tween alpha(Graphic& graphic, float endAlpha, float duration);
};

}  // namespace engine::ui
