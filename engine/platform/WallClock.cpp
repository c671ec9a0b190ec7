/*
 * Tells the calendar time from one source of "now", the system clock or a pinned value, which the
 * other readings of the present go through. Pinning it therefore moves them all together. Local
 * times add the zone's offset for the instant in question, and divisions round down so that times
 * before 1970 fall on the right day and second.
 */
#include "engine/platform/WallClock.h"

#include <chrono>
#include <ctime>

namespace engine {

namespace {

std::optional<std::int64_t>& pinnedNow() {
  static std::optional<std::int64_t> now;
  return now;
}

constexpr std::int64_t kMsPerDay = 86400000;
// Days from 0001-01-01 to 1970-01-01.
constexpr std::int64_t kDaysFromYearOneTo1970 = 719162;

// Rounds towards negative infinity where plain division rounds towards zero: -1 over 1000 gives
// -1, not 0.
std::int64_t floorDiv(std::int64_t a, std::int64_t b) {
  return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}

}  // namespace

std::int64_t WallClock::utcMilliseconds() {
  if (pinnedNow())
    return *pinnedNow();
  using namespace std::chrono;
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

std::int64_t WallClock::utcSeconds() {
  return floorDiv(utcMilliseconds(), 1000);
}

int WallClock::utcOffsetSeconds(std::int64_t utcSeconds) {
  std::time_t t = static_cast<std::time_t>(utcSeconds);
  std::tm local{};
  if (!localtime_r(&t, &local))
    return 0;
  return static_cast<int>(local.tm_gmtoff);
}

LocalDateTime WallClock::toLocal(std::int64_t utcMs) {
  using namespace std::chrono;
  LocalDateTime out;
  out.utcOffsetSeconds = utcOffsetSeconds(floorDiv(utcMs, 1000));
  std::int64_t localMs = utcMs + static_cast<std::int64_t>(out.utcOffsetSeconds) * 1000;
  // Rounding down keeps msOfDay within 0 to 86399999. One millisecond before 1970 at offset 0 is
  // day -1 with 86399999 left, which reads 1969-12-31 23:59:59.999.
  std::int64_t days = floorDiv(localMs, kMsPerDay);
  std::int64_t msOfDay = localMs - days * kMsPerDay;
  year_month_day date{sys_days{std::chrono::days{days}}};
  out.year = static_cast<int>(date.year());
  out.month = static_cast<int>(static_cast<unsigned>(date.month()));
  out.day = static_cast<int>(static_cast<unsigned>(date.day()));
  out.hour = static_cast<int>(msOfDay / 3600000);
  out.minute = static_cast<int>(msOfDay / 60000 % 60);
  out.second = static_cast<int>(msOfDay / 1000 % 60);
  out.millisecond = static_cast<int>(msOfDay % 1000);
  return out;
}

LocalDateTime WallClock::localNow() {
  return toLocal(utcMilliseconds());
}

std::int64_t WallClock::localMillisecondsSinceYearOne() {
  // Read once, so that the offset belongs to the same instant it is added to.
  std::int64_t utcMs = utcMilliseconds();
  std::int64_t localMs =
      utcMs + static_cast<std::int64_t>(utcOffsetSeconds(floorDiv(utcMs, 1000))) * 1000;
  return localMs + kDaysFromYearOneTo1970 * kMsPerDay;
}

std::int64_t WallClock::utcSecondsOf(int year, int month, int day, int hour, int minute,
                                     int second) {
  using namespace std::chrono;
  year_month_day date{std::chrono::year{year}, std::chrono::month{static_cast<unsigned>(month)},
                      std::chrono::day{static_cast<unsigned>(day)}};
  std::int64_t days = sys_days{date}.time_since_epoch().count();
  // The time of day is just added on: 1970-01-02 01:00:00 gives 86400 + 3600 = 90000.
  return days * 86400 + hour * 3600 + minute * 60 + second;
}

void WallClock::overrideNow(std::optional<std::int64_t> utcMs) {
  pinnedNow() = utcMs;
}

}  // namespace engine
