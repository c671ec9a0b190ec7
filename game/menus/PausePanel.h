#pragma once

#include <functional>

#include "engine/core/Callback.h"
#include "engine/ui/Button.h"
#include "game/foundation/PanelControl.h"
#include "game/foundation/UIPanelBase.h"

// Stops game time while it is open; the player continues the run or ends it.
class PausePanel : public UIPanelBase {
  ENGINE_COMPONENT(PausePanel)
 public:
  void Refresh() override {}

  // Set by the race panel when it opens the pause: its end of the run.
  engine::Callback<> OnSettlementAction;
  // Set by the race panel: whether the rider lies dead (the death wait). Unset reads
  // as alive.
  std::function<bool()> IsRiderDead;

  PanelControl<engine::ui::Button> BtnContinue{this, "BtnContinue"};
  PanelControl<engine::ui::Button> BtnClose{this, "BtnClose"};

 protected:
  void start() override;
  void OnClick(const std::string& btnName, engine::ui::Button* button) override;

 private:
  bool RiderDead() const;
};
