#include "game/menus/ResurrectionPanel.h"

#include "game/foundation/UIManager.h"

void ResurrectionPanel::OnClick(const std::string& btnName, engine::ui::Button* /*button*/) {
  if (btnName == BtnResurrection.Name()) {
    _video.Request([this] { Answer(true); });
  } else if (btnName == BtnClose.Name()) {
    // A revive video still pending must not answer for a run that has ended.
    _video.Withdraw();
    Answer(false);
  }
}

void ResurrectionPanel::Answer(bool bResurrection) {
  auto action = ResurrectionAction;
  UIManager::Instance().HidePanel<ResurrectionPanel>(true);
  if (action)
    action(bResurrection);
}
