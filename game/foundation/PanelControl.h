#pragma once

#include <string>
#include <vector>

#include <type_traits>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RichTextDropdown.h"
#include "engine/ui/RichTextInputField.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/foundation/PanelControlSlot.h"
#include "game/foundation/UIPanelBase.h"

// The kinds the panel's control index holds (a rich-text label is a kind of text label).
template <class T>
inline constexpr bool kIndexedControl =
    std::is_base_of_v<engine::ui::Text, T> || std::is_base_of_v<engine::ui::Image, T> ||
    std::is_base_of_v<engine::ui::RawImage, T> || std::is_base_of_v<engine::ui::Button, T> ||
    std::is_base_of_v<engine::ui::Slider, T> || std::is_base_of_v<engine::ui::Toggle, T> ||
    std::is_base_of_v<engine::ui::ScrollRect, T> ||
    std::is_base_of_v<engine::ui::RichTextDropdown, T> ||
    std::is_base_of_v<engine::ui::RichTextInputField, T>;

// A control of kind T that the panel looks up by object name, declared as a member:
//
//   PanelControl<engine::ui::Text> TxtTips{this, "TxtTips"};
//   PanelControl<engine::ui::Button> BtnHero{this, "BtnHero", {"Selected"}};  // with a child
//
// It holds the first indexed control of that name and kind once the panel is
// created. Using a missing control (-> or *) throws, naming the panel and the control.
template <class T>
class PanelControl final : public PanelControlSlot {
  static_assert(kIndexedControl<T>,
                "panels find only the indexed control kinds by name; reach other components "
                "through an object reference field set by the template");

 public:
  PanelControl(UIPanelBase* panel, std::string name, std::vector<std::string> children = {})
      : PanelControlSlot(panel, std::move(name), T::kTypeName, std::move(children)) {}

  T* get() const { return _control.get(); }
  T* operator->() const { return &**this; }
  T& operator*() const {
    T* control = get();
    if (!control)
      FailMissing();
    return *control;
  }
  explicit operator bool() const { return get() != nullptr; }

 private:
  void Bind() override { _control = engine::Ref<T>(Panel().template GetControl<T>(Name())); }
  engine::Component* Found() const override { return get(); }

  engine::Ref<T> _control;
};
