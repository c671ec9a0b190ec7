#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/tasks/Routine.h"
#include "game/foundation/SingletonMonoBase.h"
#include "game/online/ServerDate.h"

// A clock the player cannot move by changing the device's time: the Date header
// of a public web site, plus the real time that has passed since it was read.
// Sites are asked in turn, one attempt every 5 seconds, until one answers.
class TimeManager : public SingletonMonoBase<TimeManager> {
  ENGINE_COMPONENT(TimeManager)
 public:
  TimeManager();

  // Seconds from 1970-01-01 08:00 local time; before any answer, the seconds since start.
  std::int64_t GetServerTime() const;
  // Whether a time was obtained; when not and `bShowTips`, tells the player so.
  bool IsGetServerTime(bool bShowTips) const;
  // Throws std::invalid_argument for a text that matches no accepted form.
  static std::int64_t GetTotalSeconds(const std::string& gmt);
  static ServerDate::LocalDateTime GMT2Local(const std::string& gmt);
  // Asks the next site again once a time has been obtained.
  void Refresh();

  // The registered clock; throws when the scene carries none.
  static TimeManager& Current();

  static constexpr double kRetrySeconds = 5.0;

 protected:
  void start() override;

 private:
  std::string GetCurUrl();
  engine::Routine IServerTime(std::string url);
  engine::Routine IRetryServerTime();
  void StartFetch(const std::string& url);
  void StartRetry();

  bool _isGetServerTime = false;
  int _curUrlIndex = 0;
  float _lastRealtimeSinceStartup = 0.0f;
  std::int64_t _lastServerTime = 0;
  std::vector<std::string> _urllList;
};
