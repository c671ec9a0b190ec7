#pragma once

#include <functional>

#include "game/foundation/UIPanelBase.h"

// Stand-in until the revive panel of its own lands: the hand-over field the race
// panel fills, and the two buttons at their plainest.
class ResurrectionPanel : public UIPanelBase {
  ENGINE_COMPONENT(ResurrectionPanel)
 public:
  std::function<void(bool)> ResurrectionAction;

 protected:
  void OnClick(const std::string& btnName, engine::ui::Button* button) override;
};
