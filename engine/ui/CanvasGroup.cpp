#include "engine/ui/CanvasGroup.h"

#include "engine/assets/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/math/MathUtil.h"

namespace engine::ui {

namespace {

// The groups that count for an object: its own and its ancestors', stopping
// after one that ignores its parents. Disabled groups have no effect.
template <class F>
void forEachGroup(const GameObject& object, F&& visit) {
  for (const Transform* t = &object.transform(); t; t = t->parent()) {
    for (CanvasGroup* group : t->gameObject().getComponents<CanvasGroup>()) {
      if (!group->enabled())
        continue;
      if (!visit(*group) || group->ignoreParentGroups())
        return;
    }
  }
}

}  // namespace

void CanvasGroup::serialize(Fields& fields) {
  fields.field("alpha", alpha_);
  fields.field("interactable", interactable_);
  fields.field("blocksRaycasts", blocksRaycasts_);
  fields.field("ignoreParentGroups", ignoreParentGroups_);
}

void CanvasGroup::setAlpha(float alpha) {
  alpha_ = clamp01(alpha);
}

bool CanvasGroup::interactableAt(const GameObject& object) {
  bool on = true;
  forEachGroup(object, [&on](CanvasGroup& g) {
    on = on && g.interactable();
    return on;
  });
  return on;
}

}  // namespace engine::ui
