#pragma once

#include <functional>

#include "game/foundation/UIPanelBase.h"

// Stand-in until the pause panel of its own lands: the hand-over fields the race
// panel fills, and the two buttons at their plainest.
class PausePanel : public UIPanelBase {
  ENGINE_COMPONENT(PausePanel)
 public:
  std::function<void()> OnSettlementAction;
  std::function<bool()> IsRiderDead;

 protected:
  void start() override;
  void OnClick(const std::string& btnName, engine::ui::Button* button) override;
};
