#pragma once

namespace engine {
class GameObject;
namespace ui {
class Button;
}
}  // namespace engine

// Keys that stand in for a tap on a control. A key acts on a control only where a
// tap would: the control is shown and nothing lies over its centre (a dialog's
// backdrop, the loading screen, a video), so a key obeys the same rules as the
// pointer and cannot reach under a dialog.
class KeyPress {
 public:
  // The front-most thing under the centre of `control` is the control itself or a
  // part of it.
  static bool Reachable(engine::GameObject& control);
  // Clicks the button as a tap would, when a tap would reach it; true when it did.
  static bool Click(engine::ui::Button& button);
};
