#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Vec2.h"
#include "engine/render/Draw2D.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

// A screen-space overlay: the root of a UI tree, drawn over the 3D frame.
//
// Its own rectangle covers the screen in canvas units: the scale factor maps the
// reference resolution onto the window, blending the width ratio and the height
// ratio in log space by `match` (0 = width only, 1 = height only). Children are
// drawn in hierarchy order, so a later sibling is drawn over an earlier one; the
// canvas itself draws at `sortingOrder` among the overlays.
class Canvas : public Component, public Overlay2D {
  ENGINE_COMPONENT(Canvas)
 public:
  ~Canvas() override;
  void serialize(Fields& fields) override;

  int sortingOrder() const { return sortingOrder_; }
  void setSortingOrder(int order) { sortingOrder_ = order; }
  Vec2 referenceResolution() const { return referenceResolution_; }
  void setReferenceResolution(Vec2 size);
  float match() const { return match_; }
  void setMatch(float match);
  float scaleFactor();

  // Sizes the canvas to the current screen; cheap when nothing changed.
  void applyScreen();

  int overlayOrder() const override { return sortingOrder_; }
  void drawOverlay(Draw2D& draw) override;
  // An opaque picture over the whole screen somewhere in the tree (shown, and
  // not inside a mask): what the canvas draws over it blends with that picture,
  // never with the screen behind.
  bool coversScreen() override;

  // The canvases on screen, front-most first (higher order first; for equal orders
  // the one drawn later comes first).
  static std::vector<Canvas*> frontToBack();

 protected:
  void awake() override;
  void onEnable() override;
  void onDisable() override;

 private:
  void drawTree(GameObject& object, Draw2D& draw, float alpha);
  bool treeCovers(GameObject& object, const Rect& screen, float alpha);

  Vec2 referenceResolution_{1080.0f, 1920.0f};
  float match_ = 0.5f;
  int sortingOrder_ = 0;
  bool registered_ = false;
  // The screen and settings the layout was last made for.
  int appliedWidth_ = -1;
  int appliedHeight_ = -1;
  Vec2 appliedReference_;
  float appliedMatch_ = -1.0f;
  float scaleFactor_ = 1.0f;
  Ref<RectTransform> rect_;
};

// The scale factor of a reference resolution on a screen.
float canvasScaleFactor(Vec2 screen, Vec2 reference, float match);

}  // namespace engine::ui
