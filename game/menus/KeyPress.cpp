/*
 * Tests whether a tap at a control's centre would land on it, by casting a ray there and looking
 * at the first hit. Click adds the button's own enabled and interactable checks before pressing
 * it.
 */
#include "game/menus/KeyPress.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"

bool KeyPress::Reachable(engine::GameObject& control) {
  if (!control.activeInHierarchy())
    return false;
  const engine::Rect box = engine::ui::RectTransform::of(control).screenRect();
  const engine::Vec2 centre{box.x + box.width * 0.5f, box.y + box.height * 0.5f};
  const auto hits = engine::ui::EventSystem::raycastAll(centre);
  engine::GameObject* hit = hits.empty() ? nullptr : hits.front().object.get();
  if (!hit)
    return false;
  // The hit is often a child, such as a button's label, so its ancestors are searched for the
  // control.
  for (engine::Transform* t = &hit->transform(); t; t = t->parent()) {
    if (&t->gameObject() == &control)
      return true;
  }
  return false;
}

bool KeyPress::Click(engine::ui::Button& button) {
  if (!button.isActiveAndEnabled() || !button.isInteractable() || !Reachable(button.gameObject()))
    return false;
  button.click();
  return true;
}
