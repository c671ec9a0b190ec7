#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "game/foundation/PanelControlSlot.h"
#include "game/foundation/UIPanelBase.h"

// A control of kind T that the panel looks up by object name, declared as a member:
//
//   PanelControl<engine::ui::Text> TxtTips{this, "TxtTips"};
//   PanelControl<engine::ui::Button> BtnHero{this, "BtnHero", {"Selected"}};  // with a child
//
// It holds the first indexed control of that name and kind once the panel is
// created. Using a missing control (-> or *) throws, naming the panel and the control.
template <class T>
class PanelControl : public PanelControlSlot {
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
