/*
 * Turns pointer events, the control's own flag and the canvas groups into one tint on the target
 * graphic. The handlers only record hover and press; applyTint then works the colour out afresh
 * from the whole state, so the order in which events arrive does not matter to it.
 */
#include "engine/ui/Selectable.h"

#include "engine/assets/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

void Selectable::serialize(Fields& fields) {
  fields.field("interactable", interactable_);
  fields.field("targetGraphic", targetGraphic_);
  fields.field("normalColor", normalColor);
  fields.field("highlightedColor", highlightedColor);
  fields.field("pressedColor", pressedColor);
  fields.field("disabledColor", disabledColor);
}

void Selectable::awake() {
  RectTransform::of(gameObject());
  // A graphic assigned in the data wins; the search on the same object is only a fallback.
  if (!targetGraphic_)
    targetGraphic_ = gameObject().getComponent<Graphic>();
  applyTint();
}

void Selectable::setInteractable(bool on) {
  interactable_ = on;
  applyTint();
}

bool Selectable::isInteractable() const {
  return interactable_ && CanvasGroup::interactableAt(gameObject());
}

void Selectable::setTargetGraphic(Graphic* graphic) {
  // The old graphic goes back to white, or it would keep the last state's colour after the control
  // lets go of it.
  if (Graphic* old = targetGraphic_.get())
    old->setTint(Color::white());
  targetGraphic_ = graphic;
  applyTint();
}

void Selectable::onPointerDown(PointerEventData& event) {
  if (event.button != 0 || !isInteractable())
    return;
  pressed_ = true;
  applyTint();
}

void Selectable::onPointerUp(PointerEventData& event) {
  if (event.button != 0)
    return;
  // Interactability is not asked here, so a control turned off during a press still drops its
  // pressed state.
  pressed_ = false;
  applyTint();
}

void Selectable::onPointerEnter(PointerEventData&) {
  hovered_ = true;
  applyTint();
}

void Selectable::onPointerExit(PointerEventData&) {
  hovered_ = false;
  applyTint();
}

void Selectable::onDisable() {
  // Both flags are cleared so that a control enabled again starts neither pressed nor hovered.
  pressed_ = false;
  hovered_ = false;
  applyTint();
}

// Canvas groups above can change at any time; the tint follows each frame.
void Selectable::update() {
  applyTint();
}

void Selectable::applyTint() {
  Graphic* graphic = targetGraphic_.get();
  if (!graphic)
    return;
  if (!isInteractable())
    graphic->setTint(disabledColor);
  else if (pressed_ && hovered_)
    graphic->setTint(pressedColor);
  else if (hovered_)
    graphic->setTint(highlightedColor);
  else
    graphic->setTint(normalColor);
}

}  // namespace engine::ui
