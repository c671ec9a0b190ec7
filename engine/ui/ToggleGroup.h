#pragma once

#include <vector>

#include "engine/core/Component.h"

namespace engine::ui {

class Toggle;

// Keeps at most one of its toggles on; without `allowSwitchOff` exactly one stays
// on once the group has started (the first one, if none was).
class ToggleGroup : public Component {
  ENGINE_COMPONENT(ToggleGroup)
 public:
  ~ToggleGroup() override;
  void serialize(Fields& fields) override;

  bool allowSwitchOff() const { return allowSwitchOff_; }
  void setAllowSwitchOff(bool on) { allowSwitchOff_ = on; }

  // Toggles join while they are enabled, in the order they were enabled.
  void registerToggle(Toggle& toggle);
  void unregisterToggle(Toggle& toggle);
  const std::vector<Toggle*>& toggles() const { return toggles_; }
  // Switches the others off (telling their listeners when `notify`).
  void notifyToggleOn(Toggle& toggle, bool notify = true);
  bool anyTogglesOn() const;
  std::vector<Toggle*> activeToggles() const;
  void setAllTogglesOff(bool notify = true);
  void ensureValidState();

 protected:
  void onEnable() override;
  void start() override;

 private:
  std::vector<Toggle*> toggles_;
  bool allowSwitchOff_ = false;
};

}  // namespace engine::ui
