/*
 * Keeps a clock from the Date header of web sites: IServerTime stores the parsed time together
 * with the startup time at which it came, and GetServerTime adds the whole seconds passed since. A
 * failed request, a missing header or an unreadable date leads to a wait and a try at the next
 * site, with no limit on tries. _isGetServerTime falls when a fetch begins and rises when one
 * succeeds, so test IsGetServerTime before using the time.
 */
#include "game/online/TimeManager.h"

#include <cmath>
#include <stdexcept>

#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/net/Http.h"
#include "engine/tasks/Routines.h"
#include "game/foundation/GameUtil.h"

TimeManager::TimeManager() {
  _urllList = engine::Settings::getStringList("time.sites");
}

TimeManager& TimeManager::Current() {
  TimeManager* clock = Instance();
  if (!clock)
    throw std::logic_error("no TimeManager is registered in this scene");
  return *clock;
}

void TimeManager::start() {
  _lastRealtimeSinceStartup = static_cast<float>(engine::Time::realtimeSinceStartup());
  if (_urllList.empty()) {
    engine::Log::error(
        "no time sites in the settings (\"time.sites\"): the server clock stays unset");
    return;
  }
  StartFetch(GetCurUrl());
}

std::int64_t TimeManager::GetServerTime() const {
  float elapsed =
      static_cast<float>(engine::Time::realtimeSinceStartup()) - _lastRealtimeSinceStartup;
  return _lastServerTime + static_cast<std::int32_t>(std::floor(elapsed));
}

bool TimeManager::IsGetServerTime(bool bShowTips) const {
  if (!_isGetServerTime && bShowTips)
    GameUtil::ShowTips("获取服务器时间失败，请稍后在试");
  return _isGetServerTime;
}

std::int64_t TimeManager::GetTotalSeconds(const std::string& gmt) {
  auto seconds = ServerDate::ToServerSeconds(gmt);
  // Throws on a text that is no date, whereas GMT2Local answers with the default 0001-01-01
  // 00:00:00.
  if (!seconds)
    throw std::invalid_argument("not a date: \"" + gmt + "\"");
  return *seconds;
}

ServerDate::LocalDateTime TimeManager::GMT2Local(const std::string& gmt) {
  return ServerDate::ToLocal(gmt).value_or(ServerDate::LocalDateTime{});
}

void TimeManager::Refresh() {
  // The flag stays down during a fetch or a retry wait, so no second chain of requests starts
  // beside the running one.
  if (_isGetServerTime)
    StartFetch(GetCurUrl());
}

std::string TimeManager::GetCurUrl() {
  // The list must not be empty, or % would divide by zero; start checks this. With 3 sites, index
  // 2 returns the last one and wraps to 0.
  std::string url = _urllList[static_cast<std::size_t>(_curUrlIndex) % _urllList.size()];
  _curUrlIndex = (_curUrlIndex + 1) % static_cast<int>(_urllList.size());
  return url;
}

void TimeManager::StartFetch(const std::string& url) {
  engine::Routines::start(IServerTime(url), gameObject());
}

void TimeManager::StartRetry() {
  engine::Routines::start(IRetryServerTime(), gameObject());
}

// `url` is taken by value because the routine outlives the caller's string; a reference could
// dangle after the co_await.
engine::Routine TimeManager::IServerTime(std::string url) {
  _isGetServerTime = false;
  engine::Log::debug("开始获取“+url+”的服务器时间（GMT DATE）");
  auto request = engine::Http::get(url);
  co_await request->completion();
  if (!request->succeeded()) {
    engine::Log::debug("server time from ", url, " failed: ", request->error());
    StartRetry();
    co_return;
  }
  auto date = request->headers().find("DATE");
  if (date == request->headers().end() || date->second.empty()) {
    engine::Log::debug("DATE is null");
    StartRetry();
    co_return;
  }
  auto seconds = ServerDate::ToServerSeconds(date->second);
  if (!seconds) {
    engine::Log::debug("unreadable Date \"", date->second, "\" from ", url);
    StartRetry();
    co_return;
  }
  _lastServerTime = *seconds;
  _lastRealtimeSinceStartup = static_cast<float>(engine::Time::realtimeSinceStartup());
  _isGetServerTime = true;
}

engine::Routine TimeManager::IRetryServerTime() {
  co_await engine::waitRealSeconds(kRetrySeconds);
  StartFetch(GetCurUrl());
}
