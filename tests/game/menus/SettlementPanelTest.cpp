/*
 * Plays finished runs through the result panel and checks the stones it adds, the level the map
 * reaches and the texts shown. endRun writes a run into the shared ConfigManger and SenceManger
 * singletons and shows the panel, which by the end of its first frame has added the reward to
 * AddStone and raised the map's level. The stones reach the balance and the save file later, when
 * BtnClose is pressed. Tests with several results in a row take the panel down with
 * closeWithoutPaying in between.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/core/Paths.h"
#include "game/foundation/AudioManager.h"
#include "game/foundation/MessageManager.h"
#include "game/menus/SettlementPanel.h"
#include "tests/game/support/RunEndFixture.h"

namespace {

const char* kPanel = "SettlementPanel";

class ResultPanel : public RunEndFixture {
 protected:
  struct RunEnd {
    int mode = 1;
    int level = 0;  // of the current map in the played mode
    int ranking = 0;
    bool reachEnd = false;
    int taskItems = 0;
    float gameTime = 0;
    int stones = 0;
  };

  // What the race panel leaves at the end of a run, then the result panel's first frame.
  void endRun(const RunEnd& end) {
    // The modes not played are left at level 0, so a panel that read the wrong mode's level would
    // pay a different sum. at() throws if the save holds no map record.
    MapData& map = ConfigManger::Instance().UserData.MapDataList.at(0);
    map.CurModeLv_1 = map.CurModeLv_2 = map.CurModeLv_3 = 0;
    (end.mode == 2   ? map.CurModeLv_2
     : end.mode == 3 ? map.CurModeLv_3
                     : map.CurModeLv_1) = end.level;
    // The run has to be complete before ShowPanel, since the panel works from these values in the
    // frame below. AddStone goes in as the stones collected and comes out as the total.
    SenceManger& r = run();
    r.Mode = end.mode;
    r.Ranking = end.ranking;
    r.ReachEndPos = end.reachEnd;
    r.CurTaskItemCount = end.taskItems;
    r.NeedTaskItemCount = 100;
    r.GameTime = end.gameTime;
    r.AddStone = end.stones;
    r.Start = false;
    engine::Time::setTimeScale(0);
    UIManager::Instance().ShowPanel<SettlementPanel>(UILayer_Enum::Middle);
    engine->runFrames(1);
  }
  // Hides the panel directly instead of pressing BtnClose, so the balance is not credited and the
  // next endRun starts from a closed panel.
  void closeWithoutPaying() {
    UIManager::Instance().HidePanel(kPanel, true);
    engine->runFrames(1);
  }
  int level(int mode) { return ConfigManger::Instance().GetCurMapLv(mode); }
  bool shown(const char* control) {
    // activeInHierarchy is also false when a parent is hidden; rootShown reads just the object's
    // own flag.
    return panel(kPanel).GetControl<engine::ui::Button>(control)->gameObject().activeInHierarchy();
  }
  bool rootShown(const engine::Ref<engine::GameObject>& root) { return root->activeSelf(); }
  // Raw bytes, so two saves compare exactly; a file that cannot be opened gives an empty string.
  std::string savedBytes() {
    std::ifstream in(engine::Paths::persistentData() / "sd_run-end.txt", std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
  }
};

struct RewardCase {
  const char* name;
  int mode, level, ranking;
  bool reachEnd;
  int taskItems;
  float gameTime;
  int added;  // to the 50 stones of the run
  int levelAfter;
  const char* outcomeControl;
  std::string outcome;
  std::string upgradeTips;
};

const std::string kFirstPlaceTip = "获得第一名,地图升级排名奖励+10%";
const std::string kTaskTip = "到达终点并完成任务,地图升级任务奖励+10%";
const std::string kTop = "地图已满级!";
std::string explorationTip(const char* time) {
  return std::string("探索时长") + time + "后,地图升级灵石获取+10%";
}

}  // namespace

TEST_F(ResultPanel, RewardsAndLevelRisesPerModeAndPlace) {
  // The sums use the level after the run, 10% for each level: first place pays 2000 * 1.4 = 2800
  // at level 4 and 4000 at level 10, second place 1000 * 1.3 = 1300. An item brings 3 stones, and
  // a finished task adds 5000 * 1.1 = 5500 at level 1. A flight adds no stones here; it lifts the
  // map to its full 300-second spans plus one, at most 10, so 1000 s gives 3 + 1 = 4.
  const RewardCase cases[] = {
      {"first place", 2, 3, 1, true, 0, 0, 2800, 4, "TxtRanking", "第1名", kFirstPlaceTip},
      {"first place to the top", 2, 9, 1, true, 0, 0, 4000, 10, "TxtRanking", "第1名", kTop},
      {"first place at the top", 2, 10, 1, true, 0, 0, 4000, 10, "TxtRanking", "第1名", kTop},
      {"second place", 2, 3, 2, true, 0, 0, 1300, 3, "TxtRanking", "第2名", kFirstPlaceTip},
      {"third place, end reached", 2, 0, 3, true, 0, 0, 500, 0, "TxtRanking", "第3名",
       kFirstPlaceTip},
      {"third place, end missed", 2, 4, 3, false, 0, 0, 0, 4, "TxtRanking", "第3名",
       kFirstPlaceTip},
      {"task done", 3, 0, 0, true, 100, 0, 300 + 5500, 1, "TxtTask", "任务完成", kTaskTip},
      {"task done to the top", 3, 9, 0, true, 120, 0, 360 + 10000, 10, "TxtTask", "任务完成", kTop},
      {"one item short", 3, 0, 0, true, 99, 0, 297, 0, "TxtTask", "任务结束", kTaskTip},
      {"end missed", 3, 0, 0, false, 100, 0, 300, 0, "TxtTask", "任务结束", kTaskTip},
      {"first flight", 1, 0, 0, false, 0, 100, 0, 1, "TxtExplorationDuration",
       "地图升级,灵石获取+10%", explorationTip("05:00")},
      {"just short of a level", 1, 2, 0, false, 0, 599.9f, 0, 2, "TxtExplorationDuration",
       "探索时长 09:59", explorationTip("10:00")},
      {"one level", 1, 2, 0, false, 0, 650, 0, 3, "TxtExplorationDuration", "地图升级,灵石获取+10%",
       explorationTip("15:00")},
      {"two levels", 1, 2, 0, false, 0, 1000, 0, 4, "TxtExplorationDuration",
       "地图升级,灵石获取+20%", explorationTip("20:00")},
      {"to the top", 1, 9, 0, false, 0, 4000, 0, 10, "TxtExplorationDuration",
       "地图升级,灵石获取+10%", kTop},
      {"at the top", 1, 10, 0, false, 0, 5000, 0, 10, "TxtExplorationDuration", "探索时长 83:20",
       kTop},
  };
  for (const RewardCase& c : cases) {
    SCOPED_TRACE(c.name);
    endRun({c.mode, c.level, c.ranking, c.reachEnd, c.taskItems, c.gameTime, 50});
    EXPECT_EQ(run().AddStone, 50 + c.added);
    EXPECT_EQ(text(kPanel, "TxtMoney"), "+" + std::to_string(50 + c.added));
    EXPECT_EQ(level(c.mode), c.levelAfter);
    EXPECT_EQ(text(kPanel, c.outcomeControl), c.outcome);
    EXPECT_EQ(text(kPanel, "TxtUpgradeTips"), c.upgradeTips);
    auto& p = *UIManager::Instance().GetPanel<SettlementPanel>();
    // Exactly one of the three roots may be on, the one of the played mode.
    EXPECT_EQ(rootShown(p.ExplorationRoot), c.mode == 1);
    EXPECT_EQ(rootShown(p.CompetitionRoot), c.mode == 2);
    EXPECT_EQ(rootShown(p.TaskRoot), c.mode == 3);
    closeWithoutPaying();
  }
}

TEST_F(ResultPanel, TheTipNamesTheFlightThatLiftsTheMapNextTime) {
  // Level 3 after this run: the tip names 15:00, and a run of exactly that lifts it.
  endRun({1, 2, 0, false, 0, 650, 0});
  EXPECT_EQ(text(kPanel, "TxtUpgradeTips"), explorationTip("15:00"));
  closeWithoutPaying();
  // 899.9 s holds two full spans of 300 s, which is level 3 again; 900 s holds three and gives
  // level 4.
  endRun({1, 3, 0, false, 0, 899.9f, 0});
  EXPECT_EQ(level(1), 3);
  closeWithoutPaying();
  endRun({1, 3, 0, false, 0, 900, 0});
  EXPECT_EQ(level(1), 4);
}

TEST_F(ResultPanel, AMapWithoutARecordReadsAsLevelOneAndStoresNothing) {
  // The save has a single record and none for map 2, so the level lookup finds nothing, while
  // endRun still writes to record 0. First place then pays 2000 * 1.2 = 2400, and record 0 must
  // stay untouched.
  ConfigManger::Instance().UserData.CurMapID = 2;
  endRun({2, 0, 1, true, 0, 0, 0});
  // Level 1 read, 2 after the rise in the panel's own count.
  EXPECT_EQ(run().AddStone, 2400);
  EXPECT_EQ(ConfigManger::Instance().UserData.MapDataList.size(), 1u);
  EXPECT_EQ(ConfigManger::Instance().UserData.MapDataList[0].CurModeLv_2, 0);
}

TEST_F(ResultPanel, ExtraRewardDoublesOnceAfterAWatchedVideo) {
  // At level 10 a ten-second flight adds nothing, so the total equals the stones passed in: 200
  // does not bring up the button, 201 does.
  endRun({1, 10, 0, false, 0, 10, 200});
  EXPECT_FALSE(shown("BtnExtraRewards"));
  closeWithoutPaying();

  endRun({1, 10, 0, false, 0, 10, 201});
  ASSERT_TRUE(shown("BtnExtraRewards"));
  click(kPanel, "BtnExtraRewards");
  EXPECT_EQ(front->requests, 1);
  // Abandoned: nothing changes and the button can be pressed again.
  engine->runFrames(5);
  EXPECT_EQ(run().AddStone, 201);
  EXPECT_TRUE(shown("BtnExtraRewards"));
  click(kPanel, "BtnExtraRewards");
  EXPECT_EQ(front->requests, 2);

  run().OnVideoComplete();
  EXPECT_EQ(run().AddStone, 201);  // the relay pays one frame later
  engine->runFrames(2);
  EXPECT_EQ(run().AddStone, 402);
  EXPECT_EQ(text(kPanel, "TxtMoney"), "+402");
  EXPECT_FALSE(shown("BtnExtraRewards"));
  // A further video (the network's offer to watch again) does not double again.
  int balance = money();
  completeVideo();
  EXPECT_EQ(run().AddStone, 402);
  EXPECT_EQ(money(), balance + 5000);                              // the relay's own grant
  EXPECT_EQ(AudioManager::Current().SourceOf("Button"), nullptr);  // silent buttons
}

TEST_F(ResultPanel, ClosePaysWithTimeRunningSavesLevelAndStonesTogetherAndReturnsToTheLobby) {
  money() = 1000;
  ConfigManger::Instance().SaveJson();
  const std::string before = savedBytes();
  float timeScaleAtPayment = -1;
  struct PaymentWatch {
    float* seen;
    void On() { *seen = engine::Time::timeScale(); }
  } watch{&timeScaleAtPayment};
  // The handler fires while the close is paying, so the watch catches the time scale at that
  // moment; a check after the click could not tell whether time was restarted before or after the
  // payment.
  MessageManager::Instance().OnUpdateCurrencyMessageHandler.subscribe(&watch, &PaymentWatch::On);

  endRun({2, 3, 1, true, 0, 0, 120});
  engine->runFrames(3);
  EXPECT_EQ(savedBytes(), before);  // nothing of the run is saved before the close
  EXPECT_EQ(engine::Time::timeScale(), 0.0f);

  click(kPanel, "BtnClose");
  // The handler holds a pointer to the local watch, so it is removed before the watch goes out of
  // scope.
  MessageManager::Instance().OnUpdateCurrencyMessageHandler.unsubscribe(&watch, &PaymentWatch::On);
  EXPECT_EQ(timeScaleAtPayment, 1.0f);
  EXPECT_EQ(money(), 1000 + 120 + 2800);
  EXPECT_FALSE(panelOpen(kPanel));
  ASSERT_TRUE(
      engine->runUntil([&] { return panelOpen("LobbyPanel") && !panelOpen("LoadingPanel"); }, 200));
  EXPECT_EQ(engine->world().activeScene().path(), "Scenes/Main");
  EXPECT_EQ(run().AddStone, 0);

  // Reading the file again replaces the values in memory, so the two checks below see what was
  // really saved.
  ConfigManger::Instance().ReadJson("run-end");
  EXPECT_EQ(money(), 1000 + 120 + 2800);
  EXPECT_EQ(level(2), 4);
}

TEST_F(ResultPanel, ClosingWithdrawsAPendingDoublingVideo) {
  money() = 0;
  endRun({3, 0, 0, true, 100, 0, 400});
  click(kPanel, "BtnExtraRewards");
  // The doubling video completes just as the player closes: the total is paid once.
  completeVideoAround([&] { click(kPanel, "BtnClose"); });
  const int paid = money();
  // 400 collected, 100 items * 3 and 5000 * 1.1 make 6200; a doubling that slipped through would
  // show as 12400.
  EXPECT_EQ(paid, 400 + 300 + 5500);
  EXPECT_EQ(run().AddStone, 0);
  ASSERT_TRUE(engine->runUntil([&] { return panelOpen("LobbyPanel"); }, 200));
  completeVideo();
  EXPECT_EQ(money(), paid + 5000);  // nothing pending any more: the relay's own grant
}
