#pragma once

#include <functional>

#include "engine/core/CallbackList.h"
#include "engine/ui/Selectable.h"

namespace engine::ui {

// A pressable control: a click (pointer released over the button that took the
// press) calls the click listeners in the order they were added. A listener bound
// to an owner is dropped once the owner is gone; the connection ends one early.
class Button : public Selectable, public PointerClickHandler {
  ENGINE_COMPONENT(Button)
 public:
  Connection addClickListener(std::function<void()> listener) {
    return onClick_.add(std::move(listener));
  }
  Connection addClickListener(const Owner& owner, std::function<void()> listener) {
    return onClick_.add(owner, std::move(listener));
  }
  void removeAllClickListeners() { onClick_.clear(); }
  CallbackList<>& onClick() { return onClick_; }

  // A click from code: nothing happens while the button is inactive or not interactable.
  void click();
  void onPointerClick(PointerEventData& event) override;

 private:
  CallbackList<> onClick_;
};

}  // namespace engine::ui
