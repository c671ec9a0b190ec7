#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/data/UserDataRepair.h"
#include "game/foundation/PanelControl.h"
#include "game/foundation/UIPanelBase.h"
#include "game/menus/VideoRewardRequest.h"

// The end of a run: on its first frame it adds the mode's reward to the run's
// stones and raises the map's level when the mode's goal was met; a rewarded video
// can double the total once; closing pays it and goes back to the lobby.
class SettlementPanel : public UIPanelBase {
  ENGINE_COMPONENT(SettlementPanel)
 public:
  void serialize(engine::Fields& fields) override;
  void Refresh() override;

  // The controls of each mode, shown only in their own mode.
  engine::Ref<engine::GameObject> ExplorationRoot;
  engine::Ref<engine::GameObject> CompetitionRoot;
  engine::Ref<engine::GameObject> TaskRoot;

  PanelControl<engine::ui::Text> TxtRanking{this, "TxtRanking"};
  PanelControl<engine::ui::Text> TxtTask{this, "TxtTask"};
  PanelControl<engine::ui::Text> TxtExplorationDuration{this, "TxtExplorationDuration"};
  PanelControl<engine::ui::Text> TxtUpgradeTips{this, "TxtUpgradeTips"};
  PanelControl<engine::ui::Text> TxtMoney{this, "TxtMoney"};
  PanelControl<engine::ui::Button> BtnExtraRewards{this, "BtnExtraRewards"};
  PanelControl<engine::ui::Button> BtnClose{this, "BtnClose"};

 protected:
  void start() override;
  void OnClick(const std::string& btnName, engine::ui::Button* button) override;

 private:
  void DoubleTotal();

  bool _canExtraRewards = true;
  // No higher than a saved record may hold a map's level.
  int _maxLv = UserDataRepair::kTopMapLevel;
  VideoRewardRequest _video;
};
