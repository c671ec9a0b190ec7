#pragma once

#include <optional>
#include <string>

// What a finished run earns on the result panel: the stones its mode adds to the
// run's total, how far the current map's level rises, and the texts that say so.
// Pure: the caller reads the level before and applies the rise to the player record.
class RunRewards {
 public:
  // The run as the race panel leaves it.
  struct Run {
    int mode = 0;
    int ranking = 0;
    bool reachEndPos = false;
    int curTaskItemCount = 0;
    int needTaskItemCount = 0;
    float gameTime = 0;  // seconds of flight
    int stones = 0;      // the run's total so far
    // The current map's level in LevelMode(mode).
    int mapLevel = 0;
  };

  struct Result {
    int stones = 0;          // the run's total with the reward
    int levelRise = 0;       // to add to the map's level in LevelMode(mode)
    int levelAfter = 0;      // the level the texts speak of
    bool canDouble = false;  // the extra-reward video is offered
    // The label of the played mode; the others' stay as they are.
    std::optional<std::string> rankingText;
    std::optional<std::string> taskText;
    std::optional<std::string> explorationDurationText;
    std::string upgradeTips;
  };

  // The mode whose rules and map level apply: Competition and Task their own,
  // every other value Exploration.
  static int LevelMode(int mode);

  // `maxLv` is the highest level a run raises a map to.
  static Result Settle(const Run& run, int maxLv);

 private:
  static Result Competition(const Run& run, int maxLv);
  static Result Task(const Run& run, int maxLv);
  static Result Exploration(const Run& run, int maxLv);
  // One level up while below the top.
  static int Rise(int level, int maxLv);
};
