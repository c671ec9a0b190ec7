#include "game/menus/AdventurePanel.h"

#include "engine/ui/Button.h"
#include "engine/ui/SpriteLibrary.h"
#include "game/data/ConfigManger.h"
#include "game/flow/SenceManger.h"
#include "game/foundation/GameUtil.h"
#include "game/foundation/UIManager.h"

namespace ui = engine::ui;

std::string AdventurePanel::GetMapPath(int mapID) {
  return "UI/Map/Map_" + std::to_string(mapID);
}

void AdventurePanel::start() {
  ::UserData& user = ConfigManger::Instance().UserData;
  // Notifies (sound and save) only when the template had this toggle off.
  Toggle_[user.CurModeID]->setIsOn(true);
  _curMapID = user.CurMapID;
  Refresh();
}

void AdventurePanel::Refresh() {
  // A map without a picture shows none rather than the missing-picture pattern.
  MapIcon->setSprite(ui::SpriteLibrary::tryLoad(GetMapPath(_curMapID)));
  TxtName->setText("地图" + std::to_string(_curMapID));
  BtnLeft->gameObject().setActive(_curMapID > kFirstMap);
  BtnRight->gameObject().setActive(_curMapID < kLastMap);
  bool owned = ConfigManger::Instance().IsUnlockMap(_curMapID);
  BtnEnter->gameObject().setActive(owned);
  BtnUnLock->gameObject().setActive(!owned);
}

void AdventurePanel::OnClick(const std::string& btnName, ui::Button* button) {
  UIPanelBase::OnClick(btnName, button);
  if (btnName == BtnEnter.Name()) {
    EnterMap();
  } else if (btnName == BtnUnLock.Name()) {
    AskUnlockVideo();
  } else if (btnName == BtnLeft.Name()) {
    --_curMapID;
    Refresh();
  } else if (btnName == BtnRight.Name()) {
    ++_curMapID;
    Refresh();
  } else if (btnName == BtnOnHook.Name()) {
    GameUtil::ShowOnHookPanel();
  }
}

void AdventurePanel::EnterMap() {
  // The lobby's hide closes this panel too; it goes at the end of the frame, so
  // the steps below still run.
  UIManager::Instance().HidePanel("LobbyPanel", true);
  SenceManger& flow = SenceManger::Instance();
  ::UserData& user = ConfigManger::Instance().UserData;
  flow.Mode = user.CurModeID;
  // In memory only: the payout at the end of the run saves it.
  user.CurMapID = _curMapID;
  flow.LoadCurScene();
}

void AdventurePanel::AskUnlockVideo() {
  engine::Ref<AdventurePanel> self(this);
  int shown = _curMapID;
  SenceManger::Instance().LoadRewardAd([self, shown] { OnUnlockVideoComplete(self, shown); });
}

void AdventurePanel::OnUnlockVideoComplete(engine::Ref<AdventurePanel> panel, int mapID) {
  if (panel)
    mapID = panel->_curMapID;
  ConfigManger& config = ConfigManger::Instance();
  config.UnlockMapData(mapID);
  config.SaveJson();
  // A panel closed while the video ran has no controls left to show it on.
  if (panel)
    panel->Refresh();
  GameUtil::ShowTips("解锁成功！");
}

void AdventurePanel::OnValueChanged(const std::string& toggleName, bool value) {
  UIPanelBase::OnValueChanged(toggleName, value);
  if (!value)
    return;
  ::UserData& user = ConfigManger::Instance().UserData;
  for (int mode = Toggle_.First(); mode <= Toggle_.Last(); ++mode) {
    if (toggleName == Toggle_[mode].Name())
      user.CurModeID = mode;
  }
  ConfigManger::Instance().SaveJson();
}
