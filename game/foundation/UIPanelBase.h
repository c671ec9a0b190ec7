#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/Button.h"

class PanelControlSlot;

// Base of every panel. When the panel is created it indexes its controls by
// object name and routes every button click and toggle change to OnClick and
// OnValueChanged, so that a panel handles its clicks in one place by name.
// Panels declare the controls they look up as PanelControl members (see
// PanelControl.h); those are bound when the index is built.
class UIPanelBase : public engine::Component {
 public:
  virtual void Show();
  virtual void Hide();
  // Runs once, after a newly created panel has been shown and registered.
  virtual void ShowEnd() {}
  // Never called by the framework: panels call their own.
  virtual void Refresh() {}

  // The first control indexed under `controlName` that is a T, or null.
  template <class T>
  T* GetControl(const std::string& controlName) const {
    auto it = _controlDict.find(controlName);
    if (it == _controlDict.end())
      return nullptr;
    for (const auto& control : it->second) {
      if (auto* typed = dynamic_cast<T*>(control.get()))
        return typed;
    }
    return nullptr;
  }

  // The controls this panel declared, in declaration order.
  const std::vector<PanelControlSlot*>& DeclaredControls() const { return _declaredControls; }
  // What the panel's template lacks of its declared controls, one line each.
  std::vector<std::string> MissingControls() const;

 protected:
  // Builds the control index; subclasses that need their own creation step call it first.
  void awake() override;
  virtual void OnClick(const std::string& btnName, engine::ui::Button* button);
  virtual void OnValueChanged(const std::string& toggleName, bool value);

 private:
  template <class T>
  void FindChildrenControl();

  std::map<std::string, std::vector<engine::Ref<engine::Component>>> _controlDict;
  friend class PanelControlSlot;
  std::vector<PanelControlSlot*> _declaredControls;
};
