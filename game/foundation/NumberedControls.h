#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/foundation/PanelControl.h"

// Controls of one kind named by a prefix and a number, declared as one member:
//
//   NumberedControls<engine::ui::Toggle> Toggle_{this, "Toggle_", 1, 3};  // "Toggle_1" to
//   "Toggle_3" Toggle_[modeID]->setIsOn(true);
template <class T>
class NumberedControls {
 public:
  NumberedControls(UIPanelBase* panel, const std::string& prefix, int first, int last,
                   const std::vector<std::string>& children = {})
      : _prefix(prefix), _first(first) {
    for (int number = first; number <= last; ++number) {
      _controls.push_back(
          std::make_unique<PanelControl<T>>(panel, prefix + std::to_string(number), children));
    }
  }

  int First() const { return _first; }
  int Last() const { return _first + static_cast<int>(_controls.size()) - 1; }
  // The control named prefix + number; throws for a number outside First to Last.
  const PanelControl<T>& operator[](int number) const {
    if (number < First() || number > Last()) {
      throw std::out_of_range("no control \"" + _prefix + std::to_string(number) + "\" (" +
                              std::to_string(First()) + " to " + std::to_string(Last()) + ")");
    }
    return *_controls[static_cast<std::size_t>(number - _first)];
  }

 private:
  std::string _prefix;
  int _first;
  std::vector<std::unique_ptr<PanelControl<T>>> _controls;
};
