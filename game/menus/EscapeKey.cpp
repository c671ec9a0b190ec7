/*
 * Turns an Escape press into a click on the back button of the front-most panel that can take one.
 * Layers and their panels are walked in reverse drawing order, passing over those that are
 * inactive or whose button is absent, disabled or covered.
 */
#include "game/menus/EscapeKey.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/ui/Button.h"
#include "game/foundation/UIPanelBase.h"
#include "game/menus/KeyPress.h"

engine::ui::Button* EscapeKey::BackButton(const UIPanelBase& panel) {
  const std::string name = panel.typeName();
  const char* button = "BtnClose";
  if (name == "PausePanel")
    button = "BtnContinue";
  else if (name == "BattlePanel")
    button = "BtnPause";
  return panel.GetControl<engine::ui::Button>(button);
}

void EscapeKey::update() {
  if (!engine::Input::getKeyDown(engine::Key::Escape))
    return;
  // The canvas's children are its layers, drawn first to last, and each layer's
  // children its panels, in the same order: the front-most comes last.
  const auto& layers = transform().children();
  for (auto layer = layers.rbegin(); layer != layers.rend(); ++layer) {
    const auto& panels = (*layer)->children();
    for (auto it = panels.rbegin(); it != panels.rend(); ++it) {
      engine::GameObject& object = (*it)->gameObject();
      const auto* panel = object.getComponent<UIPanelBase>();
      if (!panel || !object.activeInHierarchy())
        continue;
      engine::ui::Button* button = BackButton(*panel);
      if (!button || !button->isActiveAndEnabled() || !button->isInteractable() ||
          !KeyPress::Reachable(button->gameObject()))
        continue;
      // Taking the key press claims it: when another receiver has already taken it, nothing is
      // clicked here, and the search still ends instead of trying a panel further back.
      if (engine::Input::takeKeyDown(engine::Key::Escape))
        button->click();
      return;
    }
  }
}
