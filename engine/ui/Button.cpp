/*
 * Passes clicks from code or pointer button 0 to the listeners while the button is usable.
 */
#include "engine/ui/Button.h"

namespace engine::ui {

void Button::click() {
  if (!isActiveAndEnabled() || !isInteractable())
    return;
  onClick_.invoke();
}

void Button::onPointerClick(PointerEventData& event) {
  if (event.button != 0)
    return;
  click();
}

}  // namespace engine::ui
