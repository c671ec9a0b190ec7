/*
 * Builds tweens that read and write a UI component through a pair of callbacks. The float tweens
 * share floatOn(), while color() repeats the same pattern with Color values. The callbacks hold a
 * Ref instead of a plain reference, and the tween is also linked to the target's game object.
 */
#include "engine/ui/UiTween.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"

namespace engine::ui {

namespace {

// Getter and setter on a target that may be gone by the time the tween runs.
template <class T, class Get, class Set>
Tween floatOn(T& target, Get get, Set set, float end, float duration) {
  Ref<T> ref(target);
  // The lambdas copy the Ref and the accessors, because they outlive this call. Once the target is
  // gone, reading gives 0 and writing does nothing.
  Tween t = Tween::floatTo([ref, get]() { return ref ? get(*ref) : 0.0f; },
                           [ref, set](float v) {
                             if (T* p = ref.get())
                               set(*p, v);
                           },
                           end, duration);
  // The link covers the whole object; the Ref check also covers a component that goes away by
  // itself.
  t.linkTo(target.gameObject());
  return t;
}

}  // namespace

Tween UiTween::fade(CanvasGroup& group, float endAlpha, float duration) {
  return floatOn(
      group, [](CanvasGroup& g) { return g.alpha(); },
      [](CanvasGroup& g, float v) { g.setAlpha(v); }, endAlpha, duration);
}

Tween UiTween::fillAmount(Image& image, float endAmount, float duration) {
  return floatOn(
      image, [](Image& i) { return i.fillAmount(); }, [](Image& i, float v) { i.setFillAmount(v); },
      endAmount, duration);
}

Tween UiTween::alpha(Graphic& graphic, float endAlpha, float duration) {
  return floatOn(
      graphic, [](Graphic& g) { return g.alpha(); }, [](Graphic& g, float v) { g.setAlpha(v); },
      endAlpha, duration);
}

Tween UiTween::color(Graphic& graphic, Color endColor, float duration) {
  Ref<Graphic> ref(graphic);
  // White merely stands in as a start value when the graphic is gone; the setter then writes
  // nothing.
  Tween t = Tween::colorTo([ref]() { return ref ? ref->color() : Color::white(); },
                           [ref](Color c) {
                             if (Graphic* g = ref.get())
                               g->setColor(c);
                           },
                           endColor, duration);
  t.linkTo(graphic.gameObject());
  return t;
}

}  // namespace engine::ui
