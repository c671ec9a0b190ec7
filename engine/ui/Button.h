#pragma once

#include <functional>

#include "engine/ui/Listeners.h"
#include "engine/ui/Selectable.h"

namespace engine::ui {

// A pressable control: a click (pointer released over the button that took the
// press) calls the click listeners in the order they were added.
class Button : public Selectable, public PointerClickHandler {
  ENGINE_COMPONENT(Button)
 public:
  // The handle removes that listener again.
  int addClickListener(std::function<void()> listener) { return onClick_.add(std::move(listener)); }
  void removeClickListener(int handle) { onClick_.remove(handle); }
  void removeAllClickListeners() { onClick_.clear(); }
  Listeners<>& onClick() { return onClick_; }

  // A click from code: nothing happens while the button is inactive or not interactable.
  void click();
  void onPointerClick(PointerEventData& event) override;

 private:
  Listeners<> onClick_;
};

}  // namespace engine::ui
