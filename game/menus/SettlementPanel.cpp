/*
 * Settles the finished run in start, then shows and pays the total kept in the run's AddStone.
 * start copies the run into a plain record, has RunRewards work out the result, applies a level
 * rise and writes the new total back. Doubling and closing work on that same field, so the label,
 * the doubled amount and the payment agree. The stones reach the player only on close.
 */
#include "game/menus/SettlementPanel.h"

#include <optional>
#include <string>

#include "engine/assets/Fields.h"
#include "engine/core/Clock.h"
#include "game/data/ConfigManger.h"
#include "game/data/GameMode.h"
#include "game/data/RunRewards.h"
#include "game/flow/SenceManger.h"
#include "game/foundation/UIManager.h"

namespace {

void showOnlyIn(const engine::Ref<engine::GameObject>& root, bool shown) {
  if (root)
    root->setActive(shown);
}

// A mode without a text for this label leaves it as it was, rather than blanking it.
void showIfGiven(engine::ui::Text& label, const std::optional<std::string>& text) {
  if (text)
    label.setText(*text);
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
  ConfigManger& config = ConfigManger::Instance();
  const int levelMode = RunRewards::LevelMode(run.Mode);
  RunRewards::Run ended;
  ended.mode = run.Mode;
  ended.ranking = run.Ranking;
  ended.reachEndPos = run.ReachEndPos;
  ended.curTaskItemCount = run.CurTaskItemCount;
  ended.needTaskItemCount = run.NeedTaskItemCount;
  ended.gameTime = run.GameTime;
  ended.stones = run.AddStone;
  // Read before a rise is applied below, so Settle gets the level held before this settlement.
  ended.mapLevel = config.GetCurMapLv(levelMode);
  const RunRewards::Result result = RunRewards::Settle(ended, _maxLv);
  // SetCurMapLv receives the rise, not the resulting level, and is skipped when there is none.
  if (result.levelRise != 0)
    config.SetCurMapLv(levelMode, result.levelRise);
  // Overwrites the run's own stones, which went into the settlement as ended.stones; adding here
  // would count them twice.
  run.AddStone = result.stones;
  showIfGiven(*TxtRanking, result.rankingText);
  showIfGiven(*TxtTask, result.taskText);
  showIfGiven(*TxtExplorationDuration, result.explorationDurationText);
  TxtUpgradeTips->setText(result.upgradeTips);
  showOnlyIn(ExplorationRoot, run.Mode == GameMode::Exploration);
  showOnlyIn(CompetitionRoot, run.Mode == GameMode::Competition);
  showOnlyIn(TaskRoot, run.Mode == GameMode::Task);
  // Set before Refresh, which shows or hides the doubling button by it.
  _canExtraRewards = result.canDouble;
  Refresh();
}

void SettlementPanel::Refresh() {
  BtnExtraRewards->gameObject().setActive(_canExtraRewards);
  TxtMoney->setText("+" + std::to_string(SenceManger::Instance().AddStone));
}

void SettlementPanel::OnClick(const std::string& btnName, engine::ui::Button* /*button*/) {
  if (btnName == BtnExtraRewards.Name()) {
    // The lambda holds a bare this. That works because _video is a member: its destructor
    // withdraws the request, so the reward cannot run on a destroyed panel.
    _video.Request([this] { DoubleTotal(); });
  } else if (btnName == BtnClose.Name()) {
    // A doubling video still pending must not touch a total that is paid below.
    _video.Withdraw();
    engine::Time::setTimeScale(1);
    // Paid before EndGame, while AddStone still holds this run's total.
    SenceManger::Instance().AddMoney(SenceManger::Instance().AddStone);
    UIManager::Instance().HidePanel<SettlementPanel>(true);
    SenceManger::Instance().EndGame();
  }
}

void SettlementPanel::DoubleTotal() {
  // Once per panel: the button is hidden after the first doubling.
  if (!_canExtraRewards)
    return;
  // A total of 120 becomes 240 here; nothing is paid yet, and Refresh shows the new sum.
  SenceManger::Instance().AddStone *= 2;
  _canExtraRewards = false;
  Refresh();
}
