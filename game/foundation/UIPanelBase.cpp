#include "game/foundation/UIPanelBase.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RichText.h"
#include "engine/ui/RichTextDropdown.h"
#include "engine/ui/RichTextInputField.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/foundation/AudioManager.h"
#include "game/foundation/PanelControlSlot.h"

namespace ui = engine::ui;

template <class T>
void UIPanelBase::FindChildrenControl() {
  for (T* control : gameObject().getComponentsInChildren<T>(true)) {
    const std::string key = control->gameObject().name();
    _controlDict[key].push_back(engine::Ref<engine::Component>(control));
    // The listeners go through the virtual operations, so overrides receive them.
    // A control may outlive the panel (the panel alone destroyed, or the control
    // moved elsewhere): then its listener does nothing.
    if (auto* button = dynamic_cast<ui::Button*>(control)) {
      // The button calls it, so the button is there while it runs.
      button->addClickListener(*this, [this, key, button] { OnClick(key, button); });
    } else if (auto* toggle = dynamic_cast<ui::Toggle*>(control)) {
      toggle->addValueChangedListener(*this,
                                      [this, key](bool value) { OnValueChanged(key, value); });
    }
  }
}

void UIPanelBase::awake() {
  // The toolkit's control kinds, in this order.
  FindChildrenControl<ui::Text>();
  FindChildrenControl<ui::Image>();
  FindChildrenControl<ui::RawImage>();
  FindChildrenControl<ui::Button>();
  FindChildrenControl<ui::Slider>();
  FindChildrenControl<ui::Toggle>();
  FindChildrenControl<ui::ScrollRect>();
  FindChildrenControl<ui::RichText>();
  FindChildrenControl<ui::RichTextDropdown>();
  FindChildrenControl<ui::RichTextInputField>();
  for (PanelControlSlot* control : _declaredControls)
    control->Bind();
}

std::vector<std::string> UIPanelBase::MissingControls() const {
  std::vector<std::string> missing;
  for (const PanelControlSlot* control : _declaredControls) {
    for (std::string& line : control->Missing())
      missing.push_back(std::move(line));
  }
  return missing;
}

void UIPanelBase::OnClick(const std::string& /*btnName*/, ui::Button* /*button*/) {
  AudioManager::Current().PlayAudio("Button", false, 1.0f);
}

void UIPanelBase::OnValueChanged(const std::string& /*toggleName*/, bool value) {
  if (value)
    AudioManager::Current().PlayAudio("Button", false, 1.0f);
}

void UIPanelBase::Show() {
  gameObject().setActive(true);
}

void UIPanelBase::Hide() {
  gameObject().setActive(false);
}
