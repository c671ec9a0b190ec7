/*
 * Ties a declared control to its panel: construction enlists the slot, the panel's awake later
 * binds it, and the lookups here work on what Found returns. An unbound control counts as missing,
 * so Child throws and Missing reports it.
 */
#include "game/foundation/PanelControlSlot.h"

#include <stdexcept>

#include "engine/core/GameObject.h"
#include "game/foundation/UIPanelBase.h"

PanelControlSlot::PanelControlSlot(UIPanelBase* panel, std::string name, const char* kind,
                                   std::vector<std::string> children)
    : _panel(panel), _name(std::move(name)), _kind(kind), _children(std::move(children)) {
  // The panel keeps this raw pointer, so the slot must stay at one address. As a member of a panel
  // subclass it is built after the base that holds the list.
  _panel->_declaredControls.push_back(this);
}

void PanelControlSlot::FailMissing() const {
  throw std::runtime_error(std::string(_panel->typeName()) + " has no " + _kind + " \"" + _name +
                           "\" in its template");
}

engine::GameObject& PanelControlSlot::Child(std::string_view path) const {
  engine::Component* control = Found();
  if (!control)
    FailMissing();
  engine::Transform* child = control->transform().find(path);
  if (!child) {
    throw std::runtime_error(std::string(_panel->typeName()) + ": " + _kind + " \"" + _name +
                             "\" has no child \"" + std::string(path) + "\"");
  }
  return child->gameObject();
}

std::vector<std::string> PanelControlSlot::Missing() const {
  engine::Component* control = Found();
  // A missing control gives one line; its children are not looked up.
  if (!control)
    return {std::string("no ") + _kind + " \"" + _name + "\""};
  std::vector<std::string> missing;
  for (const std::string& child : _children) {
    if (!control->transform().find(child))
      missing.push_back(std::string(_kind) + " \"" + _name + "\" has no child \"" + child + "\"");
  }
  return missing;
}
