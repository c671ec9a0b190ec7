#pragma once

#include <string>

#include "game/foundation/UIPanelBase.h"

// The Hero tab: one of the three heroes with its four stat bonuses, its level on
// the strengthening ladder and its prices; unlock (by video or stones), equip,
// and strengthen the equipped hero.
class HeroPanel : public UIPanelBase {
  ENGINE_COMPONENT(HeroPanel)
 public:
  void Refresh() override;

  int CurHeroID() const { return _curHeroID; }
  int NeedUpgradeMoney() const { return _needUpgradeMoney; }

  static constexpr int kHeroCount = 3;

 protected:
  void start() override;
  void OnClick(const std::string& btnName, engine::ui::Button* button) override;

 private:
  void Strengthen();
  void Replace();
  void UnlockByPrice();
  void AskUnlockVideo();
  // `heroID` is the hero shown when the video was asked for, used only once this
  // panel has closed.
  static void OnUnlockVideoComplete(engine::Ref<HeroPanel> panel, int heroID);
  void ShowButtons(bool owned, bool equipped, int price);

  int _maxLv = 0;
  int _curHeroID = 1;
  int _needUnlockMoney = 0;
  int _needUpgradeMoney = 0;
};
