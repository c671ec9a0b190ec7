#pragma once

#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/data/GameMode.h"
#include "game/foundation/NumberedControls.h"
#include "game/foundation/PanelControl.h"
#include "game/foundation/UIPanelBase.h"

// The Adventure tab: the game mode by three toggles, the maps 1 to 3 paged, a
// locked map unlocked by a rewarded video, the shown map entered, and the idle
// retreat opened.
class AdventurePanel : public UIPanelBase {
  ENGINE_COMPONENT(AdventurePanel)
 public:
  static std::string GetMapPath(int mapID);
  void Refresh() override;

  PanelControl<engine::ui::Image> MapIcon{this, "MapIcon"};
  PanelControl<engine::ui::Text> TxtName{this, "TxtName"};
  PanelControl<engine::ui::Button> BtnLeft{this, "BtnLeft"};
  PanelControl<engine::ui::Button> BtnRight{this, "BtnRight"};
  PanelControl<engine::ui::Button> BtnEnter{this, "BtnEnter"};
  PanelControl<engine::ui::Button> BtnUnLock{this, "BtnUnLock"};
  PanelControl<engine::ui::Button> BtnOnHook{this, "BtnOnHook"};
  // One toggle per game mode, numbered by the mode.
  NumberedControls<engine::ui::Toggle> Toggle_{this, "Toggle_", GameMode::Exploration,
                                               GameMode::Task};

  int CurMapID() const { return _curMapID; }

  static constexpr int kFirstMap = 1;
  static constexpr int kLastMap = 3;

 protected:
  void start() override;
  void OnClick(const std::string& btnName, engine::ui::Button* button) override;
  void OnValueChanged(const std::string& toggleName, bool value) override;

 private:
  void EnterMap();
  void AskUnlockVideo();
  // Runs a frame after a completed video; `mapID` is the map the pager showed
  // when the video was asked for, used only once this panel has closed.
  static void OnUnlockVideoComplete(engine::Ref<AdventurePanel> panel, int mapID);

  int _curMapID = 1;
};
