/*
 * Connects the UI toolkit to the engine through two module hooks, one filling the component
 * registry and the other driving the current EventSystem.
 */
#include "engine/ui/UiModule.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"
#include "engine/ui/RichTextDropdown.h"
#include "engine/ui/RichTextInputField.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

namespace engine::ui {

void UiModule::registerComponents(ComponentRegistry& registry) {
  // Concrete component types are listed one by one; bases such as Graphic and Selectable are left
  // out. A new UI component needs its own line here to be registered by this module.
  registry.add<RectTransform>();
  registry.add<Canvas>();
  registry.add<CanvasGroup>();
  registry.add<RectMask>();
  registry.add<Image>();
  registry.add<RawImage>();
  registry.add<Text>();
  registry.add<RichText>();
  registry.add<Button>();
  registry.add<Toggle>();
  registry.add<ToggleGroup>();
  registry.add<Slider>();
  registry.add<ScrollRect>();
  registry.add<RichTextDropdown>();
  registry.add<RichTextInputField>();
  registry.add<EventSystem>();
}

void UiModule::beginFrame() {
  // With no current event system, the frame passes without UI event processing.
  if (EventSystem* events = EventSystem::current())
    events->process();
}

}  // namespace engine::ui
