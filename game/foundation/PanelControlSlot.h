#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Component;
class GameObject;
}  // namespace engine

class UIPanelBase;

// One control a panel looks up by object name. Panels declare their controls as
// members (PanelControl, NumberedControls), which list themselves here with their
// panel, so each name is written once: the panel's lookups use the member, and the
// panel template test checks every declared control against the shipped template.
class PanelControlSlot {
 public:
  PanelControlSlot(const PanelControlSlot&) = delete;
  PanelControlSlot& operator=(const PanelControlSlot&) = delete;

  const std::string& Name() const { return _name; }
  // The control kind's type name: "Text", "Button", "Toggle", ...
  const char* Kind() const { return _kind; }
  // Child objects that the control's object must hold ("Selected").
  const std::vector<std::string>& Children() const { return _children; }

  // The child of the control's object at `path`; throws naming the panel when the
  // control or the child is missing.
  engine::GameObject& Child(std::string_view path) const;
  // What the panel's template lacks of this control, one line each; empty when the
  // control and its children are there.
  std::vector<std::string> Missing() const;

 protected:
  PanelControlSlot(UIPanelBase* panel, std::string name, const char* kind,
                   std::vector<std::string> children);
  ~PanelControlSlot() = default;

  [[noreturn]] void FailMissing() const;
  const UIPanelBase& Panel() const { return *_panel; }

 private:
  friend class UIPanelBase;
  // Called by the panel once its control index is built.
  virtual void Bind() = 0;
  virtual engine::Component* Found() const = 0;

  UIPanelBase* _panel;
  std::string _name;
  const char* _kind;
  std::vector<std::string> _children;
};
