#pragma once

#include <string>

#include "game/foundation/UIPanelBase.h"

// The Adventure tab: the game mode by three toggles, the maps 1 to 3 paged, a
// locked map unlocked by a rewarded video, the shown map entered, and the idle
// retreat opened.
class AdventurePanel : public UIPanelBase {
  ENGINE_COMPONENT(AdventurePanel)
 public:
  static std::string GetMapPath(int mapID);
  void Refresh() override;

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
