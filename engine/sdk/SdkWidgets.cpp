/*
 * Assembles the services' screens from engine UI objects. overlayCanvas makes the root, box and
 * fill place children under it, and image and label add a control to an object that already
 * exists; button combines these steps.
 */
#include "engine/sdk/SdkWidgets.h"

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {

GameObject& SdkWidgets::overlayCanvas(const std::string& name, int sortingOrder) {
  GameObject& root = GameObject::create(name);
  root.setLayer(5);  // the UI layer
  root.addComponent<ui::Canvas>().setSortingOrder(sortingOrder);
  // Since scene loads leave the canvas alone, whoever opened it must destroy it, as
  // RewardVideoOverlay::close() does.
  GameObject::dontDestroyOnLoad(root);
  return root;
}

GameObject& SdkWidgets::box(GameObject& parent, const std::string& name, Vec2 position, Vec2 size) {
  GameObject& object = GameObject::create(name, &parent.transform());
  object.setLayer(5);
  auto& rect = ui::RectTransform::of(object);
  rect.setAnchoredPosition(position);
  rect.setSizeDelta(size);
  return object;
}

GameObject& SdkWidgets::fill(GameObject& parent, const std::string& name) {
  GameObject& object = GameObject::create(name, &parent.transform());
  object.setLayer(5);
  ui::RectTransform::of(object).stretchToParent();
  return object;
}

// Adds a new Image on each call, so call it once per object; the same goes for label and its Text.
ui::Image& SdkWidgets::image(GameObject& object, Color color) {
  auto& image = object.addComponent<ui::Image>();
  image.setColor(color);
  return image;
}

ui::Text& SdkWidgets::label(GameObject& object, const std::string& text, int fontSize, Color color,
                            TextAnchor anchor) {
  auto& label = object.addComponent<ui::Text>();
  label.setText(text);
  label.setFontSize(fontSize);
  label.setColor(color);
  label.setAlignment(anchor);
  return label;
}

ui::Button& SdkWidgets::button(GameObject& parent, const std::string& name,
                               const std::string& caption, Vec2 position, Vec2 size, Color color) {
  GameObject& object = box(parent, name, position, size);
  image(object, color);
  auto& button = object.addComponent<ui::Button>();
  // The caption gets its own child, stretched over the button. RewardVideoOverlay finds it as
  // child 0, so it should stay the first child.
  label(fill(object, "Text"), caption, 44, Color::white());
  return button;
}

}  // namespace engine
