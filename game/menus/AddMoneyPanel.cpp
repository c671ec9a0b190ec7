/*
 * Each refresh adds a grant's cooldown to its saved claim time, compares the sum with server time,
 * and shows either the ready view or a countdown. A click reaches Claim, which trusts the flag
 * left by the last refresh and then asks for a video. The payout happens in the video's callback,
 * which restarts the cooldown, adds the stones and redraws the panel if it still exists. The small
 * switch helpers treat a grant other than 1 or 2 as the third.
 */
#include "game/menus/AddMoneyPanel.h"

#include "engine/core/Clock.h"
#include "engine/ui/Button.h"
#include "game/data/ConfigManger.h"
#include "game/flow/SenceManger.h"
#include "game/foundation/GameUtil.h"
#include "game/foundation/TextFormat.h"
#include "game/foundation/UIManager.h"
#include "game/online/TimeManager.h"

namespace ui = engine::ui;

namespace {

// Minutes and seconds, each at least two digits.
std::string Countdown(int seconds) {
  // Minutes are not folded into hours: 125 gives 02:05 and 600 gives 10:00.
  return TextFormat::TwoDigits(seconds / 60) + ":" + TextFormat::TwoDigits(seconds % 60);
}

}  // namespace

// The reference points into the live user data, so assigning through it restarts the cooldown.
// Being static, it also works for the callback once the panel is gone.
std::int64_t& AddMoneyPanel::Stamp(int grant) {
  ::UserData& user = ConfigManger::Instance().UserData;
  switch (grant) {
    case 1:
      return user.ADReceiveTime_1;
    case 2:
      return user.ADReceiveTime_2;
    default:
      return user.ADReceiveTime_3;
  }
}

int AddMoneyPanel::Stones(int grant) {
  switch (grant) {
    case 1:
      return 1000;
    case 2:
      return 3000;
    default:
      return 5000;
  }
}

int AddMoneyPanel::Cooldown(int grant) const {
  switch (grant) {
    case 1:
      return _adCD_1;
    case 2:
      return _adCD_2;
    default:
      return _adCD_3;
  }
}

bool& AddMoneyPanel::ReadyFlag(int grant) {
  switch (grant) {
    case 1:
      return _receiveRoot_1;
    case 2:
      return _receiveRoot_2;
    default:
      return _receiveRoot_3;
  }
}

bool AddMoneyPanel::IsReady(int grant) const {
  switch (grant) {
    case 1:
      return _receiveRoot_1;
    case 2:
      return _receiveRoot_2;
    default:
      return _receiveRoot_3;
  }
}

void AddMoneyPanel::start() {
  Refresh();
}

void AddMoneyPanel::update() {
  // The first frame refreshes once, at the start; the periodic count begins with
  // the next frame, so the first frame's time is not added.
  if (!_pastFirstFrame) {
    _pastFirstFrame = true;
    return;
  }
  _updateTime += engine::Time::deltaTime();
  if (_updateTime > kRefreshSeconds) {
    _updateTime = 0.0f;
    Refresh();
  }
}

void AddMoneyPanel::Refresh() {
  std::int64_t now = TimeManager::Current().GetServerTime();
  for (int grant = BtnAdd_.First(); grant <= BtnAdd_.Last(); ++grant)
    ShowGrant(grant, now);
}

void AddMoneyPanel::ShowGrant(int grant, std::int64_t now) {
  // A claim of grant 1 at 1000 falls due at 1180: at 1100 the text reads 01:20, and at exactly
  // 1180 the grant is ready, so the countdown is never given zero or a negative number.
  std::int64_t due = Stamp(grant) + Cooldown(grant);
  bool ready = due <= now;
  ReadyFlag(grant) = ready;
  BtnAdd_[grant].Child("ReceiveRoot").setActive(ready);
  BtnAdd_[grant].Child("CountdownRoot").setActive(!ready);
  if (!ready)
    TxtCountdown_[grant]->setText(Countdown(static_cast<int>(due - now)));
}

void AddMoneyPanel::OnClick(const std::string& btnName, ui::Button* /*button*/) {
  // No click sound on this panel.
  if (btnName == BtnClose.Name()) {
    UIManager::Instance().HidePanel("AddMoneyPanel", true);
    return;
  }
  for (int grant = BtnAdd_.First(); grant <= BtnAdd_.Last(); ++grant) {
    if (btnName == BtnAdd_[grant].Name())
      Claim(grant);
  }
}

void AddMoneyPanel::Claim(int grant) {
  if (!ReadyFlag(grant)) {
    GameUtil::ShowTips("时间还没到");
    return;
  }
  // The callback may outlive the panel, so it carries a reference it can test instead of a bare
  // pointer.
  engine::Ref<AddMoneyPanel> self(this);
  SenceManger::Instance().LoadRewardAd([self, grant] { OnGrantVideoComplete(self, grant); });
}

void AddMoneyPanel::OnGrantVideoComplete(engine::Ref<AddMoneyPanel> panel, int grant) {
  // Stamp and payment first: they stand even when the panel has closed meanwhile.
  Stamp(grant) = TimeManager::Current().GetServerTime();
  int stones = Stones(grant);
  SenceManger::Instance().AddMoney(stones);
  if (panel)
    panel->Refresh();
  GameUtil::ShowTips("灵石 + " + std::to_string(stones));
}
