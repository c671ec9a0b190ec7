#pragma once

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vec2.h"

namespace engine {
class Draw2D;
}

namespace engine::ui {

class RectTransform;

// Something a canvas draws inside its object's rectangle. It is a pointer target
// while `raycastTarget` is on.
class Graphic : public Component {
 public:
  void serialize(Fields& fields) override;

  Color color() const { return color_; }
  void setColor(Color color) { color_ = color; }
  float alpha() const { return color_.a; }
  void setAlpha(float alpha) { color_.a = alpha; }
  bool raycastTarget() const { return raycastTarget_; }
  void setRaycastTarget(bool on) { raycastTarget_ = on; }
  // A multiplier on the colour that controls set for their states (pressed look).
  Color tint() const { return tint_; }
  void setTint(Color tint) { tint_ = tint; }

  RectTransform& rectTransform();

  // `alpha` is the product of the canvas groups above.
  virtual void draw(Draw2D& draw, float alpha) = 0;
  virtual bool hitBy(Vec2 screenPoint);
  // Whether it draws opaque pixels over all of `area` (screen pixels) when the
  // groups above give `alpha`; only a plain picture can say so.
  virtual bool coversOpaquely(const Rect& area, float alpha);

 protected:
  void awake() override;
  // The colour to draw with: colour × tint, alpha scaled by the groups' alpha.
  Color drawColor(float groupAlpha) const;

 private:
  Color color_ = Color::white();
  Color tint_ = Color::white();
  bool raycastTarget_ = true;
};

}  // namespace engine::ui
