#pragma once

#include "engine/ui/Button.h"
#include "game/data/ConfigManger.h"
#include "game/data/UserData.h"
#include "game/foundation/UIPanelBase.h"

// The steps that the hero tab and the sword tab share for the one item each shows:
// which of the four offer buttons is shown, equipping the item, and unlocking it
// for stones or by a rewarded video. Each tab keeps its own strengthening.
class OwnedItemFlow {
 public:
  // What the two tabs do differently in the shared steps.
  struct Kind {
    // Appends a new record of the item to the player's record.
    void (ConfigManger::*Unlock)(int id);
    // The equipped item of this kind in the player's record.
    int ::UserData::*Equipped;
    // Runs last in a replace, after its tip; may be null.
    void (*AfterReplace)();
    // Whether an unlock by video ends with the unlock tip, as one by price does.
    bool TipAfterVideoUnlock;
  };

  struct Buttons {
    engine::ui::Button& Strengthen;
    engine::ui::Button& Replace;
    engine::ui::Button& UnlockByVideo;
    engine::ui::Button& UnlockByPrice;
  };

  // Exactly one button shows: strengthen for the equipped item, replace for another
  // owned one, the video unlock for a free one and the paid unlock otherwise.
  static void ShowButtons(const Buttons& buttons, bool owned, bool equipped, int price);

  // Equips item `id`, saves, refreshes `panel`, tips, then Kind::AfterReplace.
  static void Replace(const Kind& kind, UIPanelBase& panel, int id);
  // Charges `price`; when paid, unlocks `id`, saves, refreshes `panel` and tips.
  static void UnlockByPrice(const Kind& kind, UIPanelBase& panel, int id, int price);
  // Asks for a rewarded video that unlocks the item shown when it pays: `shownID`,
  // the panel's own field, while the panel lives, else the item shown now.
  static void AskUnlockVideo(const Kind& kind, UIPanelBase& panel, const int& shownID);
};
