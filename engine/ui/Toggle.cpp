/*
 * A toggle's state change runs through setIsOn(), which settles it with the group before showing
 * the graphic and telling listeners. The group holds raw pointers, so a toggle leaves it when
 * disabled, destroyed or moved to another group. Changing state can re-enter: the group calls
 * setIsOn(false) on the others.
 */
#include "engine/ui/Toggle.h"

#include "engine/assets/Fields.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ToggleGroup.h"

namespace engine::ui {

Toggle::~Toggle() {
  if (ToggleGroup* g = group_.get())
    g->unregisterToggle(*this);
}

void Toggle::serialize(Fields& fields) {
  Selectable::serialize(fields);
  fields.field("isOn", isOn_);
  fields.field("group", group_);
  fields.field("graphic", graphic_);
}

void Toggle::awake() {
  Selectable::awake();
  showGraphic();
}

void Toggle::onEnable() {
  if (ToggleGroup* g = group_.get())
    g->registerToggle(*this);
}

void Toggle::onDisable() {
  Selectable::onDisable();
  if (ToggleGroup* g = group_.get())
    g->unregisterToggle(*this);
}

void Toggle::setGroup(ToggleGroup* group) {
  if (ToggleGroup* old = group_.get())
    old->unregisterToggle(*this);
  group_ = group;
  // A disabled toggle only remembers the group here; onEnable() registers it later.
  if (group && isActiveAndEnabled()) {
    group->registerToggle(*this);
    if (isOn_)
      group->notifyToggleOn(*this);
  }
}

void Toggle::setGraphic(Graphic* graphic) {
  graphic_ = graphic;
  showGraphic();
}

void Toggle::setIsOn(bool value, bool notify) {
  if (isOn_ == value)
    return;
  isOn_ = value;
  ToggleGroup* g = group_.get();
  if (g && g->isActiveAndEnabled() && isActiveAndEnabled()) {
    // A group that must keep one on refuses to let the last one go.
    if (isOn_ || (!g->anyTogglesOn() && !g->allowSwitchOff())) {
      isOn_ = true;
      g->notifyToggleOn(*this, notify);
    }
  }
  showGraphic();
  if (notify)
    onValueChanged_.invoke(isOn_);
}

void Toggle::onPointerClick(PointerEventData& event) {
  if (event.button != 0 || !isActiveAndEnabled() || !isInteractable())
    return;
  setIsOn(!isOn_);
}

void Toggle::showGraphic() {
  if (Graphic* g = graphic_.get())
    g->setEnabled(isOn_);
}

}  // namespace engine::ui
