/*
 * Feeds finished runs to RunRewards::Settle and checks the stones, the map level and the label
 * texts that come out. The helpers build a Run for one mode and fill in neutral values for what
 * the other modes use. Settle takes the top level as an argument, so the tests can move it. The
 * expected texts are the exact strings shown to the player.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "game/data/GameMode.h"
#include "game/data/RunRewards.h"

namespace {

using Mode = int;
constexpr Mode kExp = GameMode::Exploration;
constexpr Mode kComp = GameMode::Competition;
constexpr Mode kTask = GameMode::Task;
constexpr int kMaxLv = 10;

const std::string kFirstPlaceTip = "获得第一名,地图升级排名奖励+10%";
const std::string kTaskTip = "到达终点并完成任务,地图升级任务奖励+10%";
const std::string kTop = "地图已满级!";
// The time is the flight length that earns the next level, 300 seconds per level already reached:
// 05:00 at level 1, 15:00 at level 3.
std::string explorationTip(const char* time) {
  return std::string("探索时长") + time + "后,地图升级灵石获取+10%";
}
// For a rise of one level; a rise of two reads +20%.
const std::string kRise10 = "地图升级,灵石获取+10%";

struct RewardCase {
  const char* name;
  RunRewards::Run run;  // the run's total is 50 in every case
  // Stones earned on top of the 50 the run already holds.
  int added;
  int levelAfter;
  // The label of the played mode; the others must stay unwritten.
  std::string outcome;
  std::string upgradeTips;
};

RunRewards::Run competition(int level, int ranking, bool reachEnd) {
  return {kComp, ranking, reachEnd, 0, 100, 0, 50, level};
}
// The 100 is the number of items the task asks for, so 99 items fall one short.
RunRewards::Run task(int level, int items, bool reachEnd) {
  return {kTask, 0, reachEnd, items, 100, 0, 50, level};
}
RunRewards::Run exploration(int level, float seconds, Mode mode = kExp) {
  return {mode, 0, false, 0, 100, seconds, 50, level};
}

std::optional<std::string> outcomeOf(const RunRewards::Result& r, Mode mode) {
  // Goes through LevelMode first, so an out-of-range mode such as 0 is looked up in the
  // exploration label, where Settle writes it.
  switch (RunRewards::LevelMode(mode)) {
    case kComp:
      return r.rankingText;
    case kTask:
      return r.taskText;
    default:
      return r.explorationDurationText;
  }
}

}  // namespace

TEST(RunRewardsTable, StonesLevelRisesAndTextsPerModeAndOutcome) {
  // Rewards grow by a tenth of their base per map level, counted after any rise. First place from
  // level 3 rises to 4 and earns 2000 + 4 x 200 = 2800; second place stays at 3 and earns 1000 + 3
  // x 100 = 1300. A task pays 3 stones per item, finished or not, plus 5000 + 500 per level when
  // done. Exploration pays no stones but can rise several levels: 1000 seconds pass the marks at
  // 600 and 900, so level 2 becomes 4.
  const RewardCase cases[] = {
      {"first place", competition(3, 1, true), 2800, 4, "第1名", kFirstPlaceTip},
      {"first place to the top", competition(9, 1, true), 4000, 10, "第1名", kTop},
      {"first place at the top", competition(10, 1, true), 4000, 10, "第1名", kTop},
      {"second place", competition(3, 2, true), 1300, 3, "第2名", kFirstPlaceTip},
      {"second place at the top", competition(10, 2, false), 2000, 10, "第2名", kTop},
      {"third place, end reached", competition(0, 3, true), 500, 0, "第3名", kFirstPlaceTip},
      {"third place, end reached, level 3", competition(3, 3, true), 650, 3, "第3名",
       kFirstPlaceTip},
      {"third place, end missed", competition(4, 3, false), 0, 4, "第3名", kFirstPlaceTip},
      {"task done", task(0, 100, true), 300 + 5500, 1, "任务完成", kTaskTip},
      {"task done to the top", task(9, 120, true), 360 + 10000, 10, "任务完成", kTop},
      {"task done at the top", task(10, 100, true), 300 + 10000, 10, "任务完成", kTop},
      {"one item short", task(0, 99, true), 297, 0, "任务结束", kTaskTip},
      {"end missed", task(0, 100, false), 300, 0, "任务结束", kTaskTip},
      {"first flight", exploration(0, 100), 0, 1, kRise10, explorationTip("05:00")},
      {"no flight still lifts level 0", exploration(0, 0), 0, 1, kRise10, explorationTip("05:00")},
      {"just short of a level", exploration(2, 599.9f), 0, 2, "探索时长 09:59",
       explorationTip("10:00")},
      {"one level", exploration(2, 650), 0, 3, kRise10, explorationTip("15:00")},
      {"two levels", exploration(2, 1000), 0, 4, "地图升级,灵石获取+20%", explorationTip("20:00")},
      {"to the top", exploration(9, 4000), 0, 10, kRise10, kTop},
      {"at the top", exploration(10, 5000), 0, 10, "探索时长 83:20", kTop},
      {"above the top", exploration(12, 9000), 0, 12, "探索时长 150:00", explorationTip("60:00")},
      {"a mode out of range plays as Exploration", exploration(2, 650, 0), 0, 3, kRise10,
       explorationTip("15:00")},
  };
  for (const RewardCase& c : cases) {
    SCOPED_TRACE(c.name);
    const RunRewards::Result r = RunRewards::Settle(c.run, kMaxLv);
    EXPECT_EQ(r.stones, 50 + c.added);
    EXPECT_EQ(r.levelAfter, c.levelAfter);
    EXPECT_EQ(r.levelRise, c.levelAfter - c.run.mapLevel);
    EXPECT_EQ(outcomeOf(r, c.run.mode), c.outcome);
    EXPECT_EQ(r.upgradeTips, c.upgradeTips);
    // Each has_value counts as 0 or 1, so the sum is the number of labels written.
    const int written =
        r.rankingText.has_value() + r.taskText.has_value() + r.explorationDurationText.has_value();
    EXPECT_EQ(written, 1) << "only the played mode's label";
  }
}

TEST(RunRewardsTable, LevelModeReadsEveryOtherValueAsExploration) {
  const std::pair<int, int> cases[] = {{kExp, kExp}, {kComp, kComp}, {kTask, kTask},
                                       {0, kExp},    {4, kExp},      {-1, kExp}};
  for (const auto& [mode, levelMode] : cases)
    EXPECT_EQ(RunRewards::LevelMode(mode), levelMode) << "mode " << mode;
}

TEST(RunRewardsTable, DoublingIsOfferedForATotalAboveTwoHundred) {
  const std::pair<int, bool> cases[] = {{0, false}, {200, false}, {201, true}};
  for (const auto& [stones, offered] : cases) {
    // No items and no finish add nothing, so the total is exactly the number of stones set below.
    RunRewards::Run run = task(0, 0, false);
    run.stones = stones;
    EXPECT_EQ(RunRewards::Settle(run, kMaxLv).canDouble, offered) << stones;
  }
  // The total counts the reward: 150 stones and 20 task items make 210.
  RunRewards::Run run = task(0, 20, false);
  run.stones = 150;
  EXPECT_TRUE(RunRewards::Settle(run, kMaxLv).canDouble);
}

TEST(RunRewardsTable, TheTopLevelIsTheCallersAndTheTimeTextPadsToTwoDigits) {
  // A lower top stops the rises there and names it in the tip.
  const RunRewards::Result first = RunRewards::Settle(competition(4, 1, true), 5);
  EXPECT_EQ(first.levelAfter, 5);
  // The reward uses the level after the rise: 2000 + 5 x 200 = 3000.
  EXPECT_EQ(first.stones, 50 + 3000);
  EXPECT_EQ(first.upgradeTips, kTop);
  // The fraction is dropped: 65.5 seconds count as 65, which is one minute and five seconds.
  EXPECT_EQ(RunRewards::Settle(exploration(1, 65.5f), kMaxLv).explorationDurationText,
            "探索时长 01:05");
}
