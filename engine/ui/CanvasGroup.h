#pragma once

#include "engine/core/Component.h"

namespace engine::ui {

// Fades, locks or hides from the pointer everything at and below its object.
// Nested groups multiply their alphas and combine their flags, up to a group that
// ignores its parents.
class CanvasGroup : public Component {
  ENGINE_COMPONENT(CanvasGroup)
 public:
  void serialize(Fields& fields) override;

  float alpha() const { return alpha_; }
  void setAlpha(float alpha);
  bool interactable() const { return interactable_; }
  void setInteractable(bool on) { interactable_ = on; }
  bool blocksRaycasts() const { return blocksRaycasts_; }
  void setBlocksRaycasts(bool on) { blocksRaycasts_ = on; }
  bool ignoreParentGroups() const { return ignoreParentGroups_; }
  void setIgnoreParentGroups(bool on) { ignoreParentGroups_ = on; }

  // Whether the groups at and above an object leave its controls interactable.
  static bool interactableAt(const GameObject& object);

 private:
  float alpha_ = 1.0f;
  bool interactable_ = true;
  bool blocksRaycasts_ = true;
  bool ignoreParentGroups_ = false;
};

}  // namespace engine::ui
