#pragma once

#include <cstdint>
#include <optional>
#include <string>

// Date header values turned into server time: seconds from 1970-01-01 08:00:00 in
// the device's local wall-clock time (the Unix time on a device in UTC+8).
class ServerDate {
 public:
  // A broken-down local date and time.
  struct LocalDateTime {
    int year = 1, month = 1, day = 1, hour = 0, minute = 0, second = 0;
  };

  // The RFC 7231 form ("Sun, 06 Nov 1994 08:49:37 GMT"), the zone-offset form
  // ("Fri, 18 Dec 2026 16:00:00 +0800", "GMT" dropped when an offset follows) or,
  // failing both, a few common free forms; a free form without a zone is local time.
  static std::optional<std::int64_t> ToServerSeconds(const std::string& text);
  static std::optional<LocalDateTime> ToLocal(const std::string& text);
};
