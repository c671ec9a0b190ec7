/*
 * Tracks registered toggles by raw pointer and settles which stay on by calling back into
 * Toggle::setIsOn(). That call can return here through notifyToggleOn(), so the list may change
 * during a loop.
 */
#include "engine/ui/ToggleGroup.h"

#include <algorithm>

#include "engine/assets/Fields.h"
#include "engine/ui/Toggle.h"

namespace engine::ui {

ToggleGroup::~ToggleGroup() = default;

void ToggleGroup::serialize(Fields& fields) {
  fields.field("allowSwitchOff", allowSwitchOff_);
}

void ToggleGroup::registerToggle(Toggle& toggle) {
  if (std::find(toggles_.begin(), toggles_.end(), &toggle) == toggles_.end())
    toggles_.push_back(&toggle);
}

void ToggleGroup::unregisterToggle(Toggle& toggle) {
  std::erase(toggles_, &toggle);
}

void ToggleGroup::notifyToggleOn(Toggle& toggle, bool notify) {
  registerToggle(toggle);
  // Copy: a listener may switch toggles or leave the group.
  std::vector<Toggle*> others = toggles_;
  for (Toggle* other : others) {
    // A toggle that left since the copy was made may already be destroyed, so its pointer is
    // looked up in the live list before use.
    if (other != &toggle && std::find(toggles_.begin(), toggles_.end(), other) != toggles_.end())
      other->setIsOn(false, notify);
  }
}

bool ToggleGroup::anyTogglesOn() const {
  return std::any_of(toggles_.begin(), toggles_.end(), [](Toggle* t) { return t->isOn(); });
}

std::vector<Toggle*> ToggleGroup::activeToggles() const {
  std::vector<Toggle*> on;
  for (Toggle* t : toggles_) {
    if (t->isOn())
      on.push_back(t);
  }
  return on;
}

void ToggleGroup::setAllTogglesOff(bool notify) {
  bool keep = allowSwitchOff_;
  // Without this, setIsOn(false) on the last lit toggle would be refused and switch it back on.
  allowSwitchOff_ = true;
  std::vector<Toggle*> all = toggles_;
  for (Toggle* t : all)
    t->setIsOn(false, notify);
  allowSwitchOff_ = keep;
}

void ToggleGroup::ensureValidState() {
  if (!allowSwitchOff_ && !anyTogglesOn() && !toggles_.empty())
    toggles_.front()->setIsOn(true);
  std::vector<Toggle*> on = activeToggles();
  if (on.size() > 1) {
    // The earliest registered lit toggle stays on. As it is still lit, the group lets the later
    // ones go.
    for (std::size_t i = 1; i < on.size(); ++i)
      on[i]->setIsOn(false);
  }
}

void ToggleGroup::onEnable() {
  ensureValidState();
}

void ToggleGroup::start() {
  ensureValidState();
}

}  // namespace engine::ui
