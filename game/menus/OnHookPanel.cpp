/*
 * Pays idle income that grows with the time since the last claim, at an hourly rate set once in
 * start from the map levels. Refresh recomputes the elapsed time, the income and whether a claim
 * is allowed, and the claim paths use those stored results. A plain claim pays at once, while the
 * video claim pays double from its callback. Both restart the clock by setting the saved start
 * time to server time.
 */
#include "game/menus/OnHookPanel.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/Fields.h"
#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "game/data/ConfigManger.h"
#include "game/flow/SenceManger.h"
#include "game/foundation/GameUtil.h"
#include "game/foundation/UIManager.h"
#include "game/online/TimeManager.h"

namespace ui = engine::ui;

void OnHookPanel::serialize(engine::Fields& fields) {
  fields.field("VxParticleSystem", VxParticleSystem);
}

void OnHookPanel::start() {
  for (const MapData& map : ConfigManger::Instance().UserData.MapDataList)
    _totalLevel += map.CurModeLv_1;
  // Single precision, as the rate has always been computed: 500 + 50 a level.
  _income_hour =
      static_cast<int>(std::floor((static_cast<float>(_totalLevel) * 0.1f + 1.0f) * 500.0f));
  // Ten levels in total give 1000 an hour. The rate is not recomputed while the panel is open.
  TxtAddMoney->setText("+" + std::to_string(_income_hour) + "/每小时");
  Refresh();
}

void OnHookPanel::update() {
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

void OnHookPanel::Refresh() {
  std::int64_t now = TimeManager::Current().GetServerTime();
  std::int64_t start = ConfigManger::Instance().UserData.OnHookTime;
  _canReceive = now >= start + _adCD;
  // The cap is applied in 64 bits before the cast, so a very long absence cannot overflow the int.
  // Time beyond the cap earns nothing.
  int elapsed = static_cast<int>(std::min<std::int64_t>(_adCDMax, now - start));
  // At 1000 an hour, 5400 seconds below the cap give 1500, and the fraction of a stone is dropped.
  _income = static_cast<int>(
      std::floor(static_cast<float>(elapsed) / 3600.0f * static_cast<float>(_income_hour)));
  TxtCountdown->setText("闭关:" + std::to_string(elapsed / 3600) + "小时 " +
                        std::to_string(elapsed % 3600 / 60) + "分" + std::to_string(elapsed % 60) +
                        "秒");
  CanReceive->gameObject().setActive(_canReceive);
  // The doubling video is offered from an income of 5000 upwards.
  BtnAD->gameObject().setActive(_income > 4999);
  ShowMask(elapsed);
}

void OnHookPanel::ShowMask(int elapsed) {
  // The vertical mask scale runs from -1.3 with no time elapsed to -0.6 at the cap.
  float fill = static_cast<float>(elapsed) / static_cast<float>(_adCDMax) * 0.7f - 1.3f;
  for (engine::Renderer* renderer :
       VxParticleSystem->gameObject().getComponents<engine::Renderer>())
    renderer->material().setTextureScale("_MaskTex", {1.0f, fill});
}

void OnHookPanel::OnClick(const std::string& btnName, ui::Button* /*button*/) {
  // No click sound on this panel.
  if (btnName == BtnClose.Name()) {
    UIManager::Instance().HidePanel("OnHookPanel", true);
  } else if (btnName == BtnReceive.Name()) {
    Receive();
  } else if (btnName == BtnAD.Name()) {
    AskDoubleVideo();
  }
}

void OnHookPanel::Receive() {
  if (!_canReceive) {
    GameUtil::ShowTips("时间还没到");
    return;
  }
  ConfigManger::Instance().UserData.OnHookTime = TimeManager::Current().GetServerTime();
  // Copied first because the Refresh below overwrites the stored income with that of the restarted
  // clock, and the tip must name the amount paid.
  int income = _income;
  SenceManger::Instance().AddMoney(income);
  GameUtil::ShowTips("灵石 + " + std::to_string(income));
  Refresh();
}

void OnHookPanel::AskDoubleVideo() {
  if (!_canReceive) {
    GameUtil::ShowTips("时间还没到");
    return;
  }
  engine::Ref<OnHookPanel> self(this);
  // Serves as the fallback amount if the panel is gone by the time the video completes.
  int income = _income;
  SenceManger::Instance().LoadRewardAd([self, income] { OnDoubleVideoComplete(self, income); });
}

void OnHookPanel::OnDoubleVideoComplete(engine::Ref<OnHookPanel> panel, int income) {
  // The income the panel last found; a closed panel's last refresh is the one
  // before it closed.
  if (panel)
    income = panel->_income;
  // The clock restarts before the refresh, which would otherwise show the income just paid as
  // still waiting.
  ConfigManger::Instance().UserData.OnHookTime = TimeManager::Current().GetServerTime();
  SenceManger::Instance().AddMoney(2 * income);
  GameUtil::ShowTips("灵石 + " + std::to_string(2 * income));
  if (panel)
    panel->Refresh();
}
