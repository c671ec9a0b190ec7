/*
 * Carries out equipping and unlocking for whichever kind of item the caller describes, reaching
 * the player's record through the member pointers in Kind. Each path changes and saves the record
 * first and refreshes the panel afterwards, so the redraw can read the new state. The video path
 * finishes later in a callback, when the panel may already be gone.
 */
#include "game/menus/OwnedItemFlow.h"

#include "engine/core/Ref.h"
#include "game/flow/SenceManger.h"
#include "game/foundation/GameUtil.h"

namespace {

constexpr const char* kUnlockedTip = "解锁成功！";
constexpr const char* kReplacedTip = "替换成功！";

void Unlock(const OwnedItemFlow::Kind& kind, int id) {
  ConfigManger& config = ConfigManger::Instance();
  (config.*kind.Unlock)(id);
  config.SaveJson();
}

}  // namespace

void OwnedItemFlow::ShowButtons(const Buttons& buttons, bool owned, bool equipped, int price) {
  buttons.Strengthen.gameObject().setActive(owned && equipped);
  buttons.Replace.gameObject().setActive(owned && !equipped);
  // Price 0 marks an item unlocked by video: unowned at 0 shows this button, unowned at 500 the
  // paid one.
  buttons.UnlockByVideo.gameObject().setActive(!owned && price == 0);
  buttons.UnlockByPrice.gameObject().setActive(!owned && price > 0);
}

void OwnedItemFlow::Replace(const Kind& kind, UIPanelBase& panel, int id) {
  ConfigManger& config = ConfigManger::Instance();
  config.UserData.*kind.Equipped = id;
  config.SaveJson();
  panel.Refresh();
  GameUtil::ShowTips(kReplacedTip);
  if (kind.AfterReplace)
    kind.AfterReplace();
}

void OwnedItemFlow::UnlockByPrice(const Kind& kind, UIPanelBase& panel, int id, int price) {
  // A false result ends the purchase before the record is touched, saved or redrawn.
  if (!SenceManger::Instance().MinusMoney(price))
    return;
  Unlock(kind, id);
  panel.Refresh();
  GameUtil::ShowTips(kUnlockedTip);
}

// The lambda outlives this call, so it keeps copies of the kind and the asked id. If item 2 is
// shown at the request and item 3 when the video pays, 3 is unlocked; with the panel gone, 2 is.
void OwnedItemFlow::AskUnlockVideo(const Kind& kind, UIPanelBase& panel, const int& shownID) {
  engine::Ref<UIPanelBase> alive(&panel);
  const int* shown = &shownID;  // a field of the panel: read only while it lives
  const int asked = shownID;
  SenceManger::Instance().LoadRewardAd([kind, alive, shown, asked] {
    // The data changes and is saved even when the panel closed meanwhile.
    Unlock(kind, alive ? *shown : asked);
    if (alive)
      alive->Refresh();
    if (kind.TipAfterVideoUnlock)
      GameUtil::ShowTips(kUnlockedTip);
  });
}
