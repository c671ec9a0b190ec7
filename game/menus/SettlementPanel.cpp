#include "game/menus/SettlementPanel.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/Fields.h"
#include "engine/core/Clock.h"
#include "game/data/ConfigManger.h"
#include "game/flow/SenceManger.h"
#include "game/foundation/TextFormat.h"
#include "game/foundation/UIManager.h"

namespace {

constexpr int kSecondsPerLevel = 300;  // of Exploration flight in one run
const char* kTopLevelTip = "地图已满级!";

std::string minutesAndSeconds(int minutes, int seconds) {
  return TextFormat::TwoDigits(minutes) + ":" + TextFormat::TwoDigits(seconds);
}

void showOnlyIn(const engine::Ref<engine::GameObject>& root, bool shown) {
  if (root)
    root->setActive(shown);
}

}  // namespace

void SettlementPanel::serialize(engine::Fields& fields) {
  UIPanelBase::serialize(fields);
  fields.field("ExplorationRoot", ExplorationRoot);
  fields.field("CompetitionRoot", CompetitionRoot);
  fields.field("TaskRoot", TaskRoot);
}

void SettlementPanel::start() {
  SenceManger& run = SenceManger::Instance();
  if (run.Mode == 2)
    SettleCompetition(run);
  else if (run.Mode == 3)
    SettleTask(run);
  else
    SettleExploration(run);
  showOnlyIn(ExplorationRoot, run.Mode == 1);
  showOnlyIn(CompetitionRoot, run.Mode == 2);
  showOnlyIn(TaskRoot, run.Mode == 3);
  _canExtraRewards = run.AddStone > 200;
  Refresh();
}

int SettlementPanel::Rise(int mode, int level) const {
  if (level >= _maxLv)
    return level;
  ConfigManger::Instance().SetCurMapLv(mode, 1);
  return level + 1;
}

void SettlementPanel::SettleCompetition(SenceManger& run) {
  int level = ConfigManger::Instance().GetCurMapLv(2);
  if (run.Ranking == 1) {
    level = Rise(2, level);
    run.AddStone += (level * 20000 + 200000) / 100;
  } else if (run.Ranking == 2) {
    run.AddStone += (level * 10000 + 100000) / 100;
  } else if (run.ReachEndPos) {
    run.AddStone += (level * 5000 + 50000) / 100;
  }
  TxtRanking->setText("第" + std::to_string(run.Ranking) + "名");
  TxtUpgradeTips->setText(level == _maxLv ? kTopLevelTip : "获得第一名,地图升级排名奖励+10%");
}

void SettlementPanel::SettleTask(SenceManger& run) {
  int level = ConfigManger::Instance().GetCurMapLv(3);
  run.AddStone += 3 * run.CurTaskItemCount;
  if (run.ReachEndPos && run.CurTaskItemCount >= run.NeedTaskItemCount) {
    level = Rise(3, level);
    run.AddStone += (level * 50000 + 500000) / 100;
    TxtTask->setText("任务完成");
  } else {
    TxtTask->setText("任务结束");
  }
  TxtUpgradeTips->setText(level == _maxLv ? kTopLevelTip
                                          : "到达终点并完成任务,地图升级任务奖励+10%");
}

void SettlementPanel::SettleExploration(SenceManger& run) {
  const int level = ConfigManger::Instance().GetCurMapLv(1);
  const int flight = static_cast<int>(std::floor(run.GameTime));
  int newLevel = level;
  if (flight >= level * kSecondsPerLevel) {
    // One level per 300 s of the run's flight, and level 1 from 0 whatever the time;
    // a level at or above the top does not rise.
    const int limit = std::max(_maxLv, level);
    int i = level;
    int threshold = level * kSecondsPerLevel;
    while (i != limit) {
      threshold += kSecondsPerLevel;
      ++i;
      if (flight < threshold)
        break;
    }
    newLevel = i;
  }
  if (newLevel != level) {
    ConfigManger::Instance().SetCurMapLv(1, newLevel - level);
    TxtExplorationDuration->setText("地图升级,灵石获取+" + std::to_string(10 * (newLevel - level)) +
                                    "%");
  } else {
    const int minutes = static_cast<int>(run.GameTime / 60.0f);
    const int seconds = static_cast<int>(run.GameTime) % 60;
    TxtExplorationDuration->setText("探索时长 " + minutesAndSeconds(minutes, seconds));
  }
  if (newLevel == _maxLv) {
    TxtUpgradeTips->setText(kTopLevelTip);
  } else {
    // The flight that lifts a map of this level in one run, as the rule above counts it.
    const int needed = newLevel * kSecondsPerLevel;
    TxtUpgradeTips->setText("探索时长" + minutesAndSeconds(needed / 60, needed % 60) +
                            "后,地图升级灵石获取+10%");
  }
}

void SettlementPanel::Refresh() {
  BtnExtraRewards->gameObject().setActive(_canExtraRewards);
  TxtMoney->setText("+" + std::to_string(SenceManger::Instance().AddStone));
}

void SettlementPanel::OnClick(const std::string& btnName, engine::ui::Button* /*button*/) {
  if (btnName == BtnExtraRewards.Name()) {
    _video.Request([this] { DoubleTotal(); });
  } else if (btnName == BtnClose.Name()) {
    // A doubling video still pending must not touch a total that is paid below.
    _video.Withdraw();
    engine::Time::setTimeScale(1);
    SenceManger::Instance().AddMoney(SenceManger::Instance().AddStone);
    UIManager::Instance().HidePanel<SettlementPanel>(true);
    SenceManger::Instance().EndGame();
  }
}

void SettlementPanel::DoubleTotal() {
  // Once per panel: the button is hidden after the first doubling.
  if (!_canExtraRewards)
    return;
  SenceManger::Instance().AddStone *= 2;
  _canExtraRewards = false;
  Refresh();
}
