#pragma once

#include <functional>

#include "engine/core/CallbackList.h"
#include "engine/ui/Selectable.h"

namespace engine::ui {

class Graphic;
class ToggleGroup;

// An on/off control; a click flips it. Its `graphic` (a check mark) is shown
// while it is on. In a group, switching one on switches the others off first.
class Toggle : public Selectable, public PointerClickHandler {
  ENGINE_COMPONENT(Toggle)
 public:
  ~Toggle() override;
  void serialize(Fields& fields) override;

  bool isOn() const { return isOn_; }
  // Listeners hear the new value only when it changes (or when a group keeps the
  // toggle on against a switch-off) and `notify` is set.
  void setIsOn(bool value, bool notify = true);
  void setIsOnWithoutNotify(bool value) { setIsOn(value, false); }

  // A listener bound to an owner is dropped once the owner is gone.
  Connection addValueChangedListener(std::function<void(bool)> listener) {
    return onValueChanged_.add(std::move(listener));
  }
  Connection addValueChangedListener(const Owner& owner, std::function<void(bool)> listener) {
    return onValueChanged_.add(owner, std::move(listener));
  }
  CallbackList<bool>& onValueChanged() { return onValueChanged_; }

  ToggleGroup* group() const { return group_.get(); }
  void setGroup(ToggleGroup* group);
  Graphic* graphic() const { return graphic_.get(); }
  void setGraphic(Graphic* graphic);

  void onPointerClick(PointerEventData& event) override;

 protected:
  void awake() override;
  void onEnable() override;
  void onDisable() override;

 private:
  void showGraphic();

  bool isOn_ = false;
  Ref<ToggleGroup> group_;
  Ref<Graphic> graphic_;
  CallbackList<bool> onValueChanged_;
};

}  // namespace engine::ui
