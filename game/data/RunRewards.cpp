#include "game/data/RunRewards.h"

#include <algorithm>
#include <cmath>

#include "game/data/GameMode.h"
#include "game/foundation/TextFormat.h"

namespace {

constexpr int kSecondsPerLevel = 300;  // of Exploration flight in one run
// A total above this is worth offering to double.
constexpr int kLeastDoubled = 200;
constexpr const char* kTopLevelTip = "地图已满级!";

std::string minutesAndSeconds(int minutes, int seconds) {
  return TextFormat::TwoDigits(minutes) + ":" + TextFormat::TwoDigits(seconds);
}

}  // namespace

int RunRewards::LevelMode(int mode) {
  if (mode == GameMode::Competition || mode == GameMode::Task)
    return mode;
  return GameMode::Exploration;
}

RunRewards::Result RunRewards::Settle(const Run& run, int maxLv) {
  Result result;
  switch (LevelMode(run.mode)) {
    case GameMode::Competition:
      result = Competition(run, maxLv);
      break;
    case GameMode::Task:
      result = Task(run, maxLv);
      break;
    default:
      result = Exploration(run, maxLv);
      break;
  }
  result.canDouble = result.stones > kLeastDoubled;
  return result;
}

int RunRewards::Rise(int level, int maxLv) {
  return level < maxLv ? level + 1 : level;
}

// The rewards are 32-bit integer sums divided by 100, truncated: the percentages a
// level adds are of the base reward.
RunRewards::Result RunRewards::Competition(const Run& run, int maxLv) {
  Result r;
  int level = run.mapLevel;
  r.stones = run.stones;
  if (run.ranking == 1) {
    level = Rise(level, maxLv);
    r.stones += (level * 20000 + 200000) / 100;
  } else if (run.ranking == 2) {
    r.stones += (level * 10000 + 100000) / 100;
  } else if (run.reachEndPos) {
    r.stones += (level * 5000 + 50000) / 100;
  }
  r.levelRise = level - run.mapLevel;
  r.levelAfter = level;
  r.rankingText = "第" + std::to_string(run.ranking) + "名";
  r.upgradeTips = level == maxLv ? kTopLevelTip : "获得第一名,地图升级排名奖励+10%";
  return r;
}

RunRewards::Result RunRewards::Task(const Run& run, int maxLv) {
  Result r;
  int level = run.mapLevel;
  r.stones = run.stones + 3 * run.curTaskItemCount;
  if (run.reachEndPos && run.curTaskItemCount >= run.needTaskItemCount) {
    level = Rise(level, maxLv);
    r.stones += (level * 50000 + 500000) / 100;
    r.taskText = "任务完成";
  } else {
    r.taskText = "任务结束";
  }
  r.levelRise = level - run.mapLevel;
  r.levelAfter = level;
  r.upgradeTips = level == maxLv ? kTopLevelTip : "到达终点并完成任务,地图升级任务奖励+10%";
  return r;
}

RunRewards::Result RunRewards::Exploration(const Run& run, int maxLv) {
  Result r;
  // The map level raises what each stone pays during the run; the end adds nothing.
  r.stones = run.stones;
  const int level = run.mapLevel;
  const int flight = static_cast<int>(std::floor(run.gameTime));
  int newLevel = level;
  if (flight >= level * kSecondsPerLevel) {
    // One level per 300 s of the run's flight, and level 1 from 0 whatever the time;
    // a level at or above the top does not rise.
    const int limit = std::max(maxLv, level);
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
  r.levelRise = newLevel - level;
  r.levelAfter = newLevel;
  if (newLevel != level) {
    r.explorationDurationText =
        "地图升级,灵石获取+" + std::to_string(10 * (newLevel - level)) + "%";
  } else {
    const int minutes = static_cast<int>(run.gameTime / 60.0f);
    const int seconds = static_cast<int>(run.gameTime) % 60;
    r.explorationDurationText = "探索时长 " + minutesAndSeconds(minutes, seconds);
  }
  if (newLevel == maxLv) {
    r.upgradeTips = kTopLevelTip;
  } else {
    // The flight that lifts a map of this level in one run, as the rule above counts it.
    const int needed = newLevel * kSecondsPerLevel;
    r.upgradeTips =
        "探索时长" + minutesAndSeconds(needed / 60, needed % 60) + "后,地图升级灵石获取+10%";
  }
  return r;
}
