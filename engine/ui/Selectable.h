#pragma once

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/ui/PointerHandlers.h"

namespace engine::ui {

class Graphic;

// Base of the controls the pointer works: it tracks hover and press and tints its
// target graphic for the state (normal, highlighted, pressed, disabled).
class Selectable : public Component,
                   public PointerDownHandler,
                   public PointerUpHandler,
                   public PointerEnterHandler,
                   public PointerExitHandler {
 public:
  void serialize(Fields& fields) override;

  bool interactable() const { return interactable_; }
  void setInteractable(bool on);
  // Its own flag and every canvas group above it.
  bool isInteractable() const;
  Graphic* targetGraphic() const { return targetGraphic_.get(); }
  void setTargetGraphic(Graphic* graphic);
  bool isPressed() const { return pressed_; }
  bool isHovered() const { return hovered_; }

  void onPointerDown(PointerEventData& event) override;
  void onPointerUp(PointerEventData& event) override;
  void onPointerEnter(PointerEventData& event) override;
  void onPointerExit(PointerEventData& event) override;

  Color normalColor = Color::white();
  Color highlightedColor{0.96f, 0.96f, 0.96f, 1.0f};
  Color pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
  Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};

 protected:
  void awake() override;
  void onDisable() override;
  void update() override;
  void applyTint();

 private:
  Ref<Graphic> targetGraphic_;
  bool interactable_ = true;
  bool pressed_ = false;
  bool hovered_ = false;
};

}  // namespace engine::ui
