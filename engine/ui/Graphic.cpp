/*
 * Supplies the defaults shared by drawable components: hit testing by rectangle, no claim to
 * cover, and a blended colour.
 */
#include "engine/ui/Graphic.h"

#include "engine/assets/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

void Graphic::serialize(Fields& fields) {
  fields.field("color", color_);
  fields.field("raycastTarget", raycastTarget_);
}

void Graphic::awake() {
  RectTransform::of(gameObject());
}

RectTransform& Graphic::rectTransform() {
  return RectTransform::of(gameObject());
}

bool Graphic::hitBy(Vec2 screenPoint) {
  return rectTransform().containsScreenPoint(screenPoint);
}

// A subclass has to override this before its picture can count as covering.
bool Graphic::coversOpaquely(const Rect& /*area*/, float /*alpha*/) {
  return false;
}

Color Graphic::drawColor(float groupAlpha) const {
  Color c = color_ * tint_;
  // Scales a copy, so color_ keeps its set value.
  c.a *= groupAlpha;
  return c;
}

}  // namespace engine::ui
