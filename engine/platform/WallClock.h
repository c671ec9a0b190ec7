#pragma once

#include <cstdint>
#include <optional>

namespace engine {

// A date and time on the device's wall clock.
struct LocalDateTime {
  int year = 1970;
  int month = 1;  // 1..12
  int day = 1;    // 1..31
  int hour = 0;
  int minute = 0;
  int second = 0;
  int millisecond = 0;
  int utcOffsetSeconds = 0;  // local minus UTC
};

// The device's real-time clock (unlike engine::Clock, it is the calendar time and
// the player can change it). Local time follows the device's time zone (TZ).
class WallClock {
 public:
  static std::int64_t utcMilliseconds();
  static std::int64_t utcSeconds();
  // The zone's offset from UTC at that instant, summer time included.
  static int utcOffsetSeconds(std::int64_t utcSeconds);
  static LocalDateTime toLocal(std::int64_t utcMilliseconds);
  static LocalDateTime localNow();
  // Local time in milliseconds since 0001-01-01 00:00 (proleptic Gregorian).
  static std::int64_t localMillisecondsSinceYearOne();
  // Seconds since 1970 of a UTC calendar time (no range checks).
  static std::int64_t utcSecondsOf(int year, int month, int day, int hour, int minute, int second);

  // Tests pin "now"; nullopt goes back to the real clock.
  static void overrideNow(std::optional<std::int64_t> utcMilliseconds);
};

}  // namespace engine
