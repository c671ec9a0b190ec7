#pragma once

#include "engine/core/Component.h"

namespace engine::ui {
class Button;
}
class UIPanelBase;

// Escape backs out of whatever is on top, on the panel canvas that carries this:
// the top dialog is closed by its close button ("BtnClose"; the pause panel by
// "BtnContinue", since closing a pause goes on with the run), and a run without a
// dialog over it opens the pause panel ("BtnPause"). The button is pressed as a tap
// would press it, so only the front-most panel can answer, and one press does one
// thing however many receivers listen for Escape.
class EscapeKey : public engine::Component {
  ENGINE_COMPONENT(EscapeKey)
 public:
  // The button Escape presses on that panel, or null when it has none.
  static engine::ui::Button* BackButton(const UIPanelBase& panel);

 protected:
  void update() override;
};
