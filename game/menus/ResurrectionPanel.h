#pragma once

#include <functional>

#include "engine/core/Callback.h"
#include "engine/ui/Button.h"
#include "game/foundation/PanelControl.h"
#include "game/foundation/UIPanelBase.h"
#include "game/menus/VideoRewardRequest.h"

// The one revive offer of a run: a watched rewarded video revives the rider,
// closing the offer ends the run. Time stays as the death left it.
class ResurrectionPanel : public UIPanelBase {
  ENGINE_COMPONENT(ResurrectionPanel)
 public:
  void Refresh() override {}

  // Set by the race panel: true for a revive, false for none. Called after the
  // panel has hidden itself.
  engine::Callback<bool> ResurrectionAction;

  PanelControl<engine::ui::Button> BtnResurrection{this, "BtnResurrection"};
  PanelControl<engine::ui::Button> BtnClose{this, "BtnClose"};

 protected:
  void OnClick(const std::string& btnName, engine::ui::Button* button) override;

 private:
  void Answer(bool bResurrection);

  VideoRewardRequest _video;
};
