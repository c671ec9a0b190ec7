/*
 * Checks how ServerDate turns date strings into second counts and local calendar fields. Each test
 * first pins the process time zone with an InZone guard, since the same string can give different
 * counts in different zones, and the guard puts the old zone back at the end of its scope.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

#include "game/online/ServerDate.h"

namespace {

// Runs the test body in a given time zone and restores the previous one.
class InZone {
 public:
  explicit InZone(const char* tz) {
    const char* old = std::getenv("TZ");
    // The value is copied because the setenv below may invalidate the pointer getenv returned.
    if (old)
      previous_ = old;
    hadPrevious_ = old != nullptr;
    setenv("TZ", tz, 1);
    tzset();
  }
  ~InZone() {
    if (hadPrevious_) {
      setenv("TZ", previous_.c_str(), 1);
    } else {
      unsetenv("TZ");
    }
    tzset();
  }

 private:
  std::string previous_;
  bool hadPrevious_ = false;
};

}  // namespace

TEST(ServerDate, EpochInUtcPlus8AndUtc) {
  {
    // In POSIX notation the sign is reversed: CST-8 lies eight hours east of Greenwich.
    InZone zone("CST-8");
    EXPECT_EQ(ServerDate::ToServerSeconds("Thu, 01 Jan 1970 00:00:00 GMT"), 0);
  }
  {
    InZone zone("UTC0");
    // The count is zero at 08:00 on the local wall clock. This string is 00:00 in UTC0, eight
    // hours short of that, hence -28800.
    EXPECT_EQ(ServerDate::ToServerSeconds("Thu, 01 Jan 1970 00:00:00 GMT"), -8 * 3600);
  }
}

TEST(ServerDate, InUtcPlus8ItIsTheUnixTime) {
  InZone zone("CST-8");
  EXPECT_EQ(ServerDate::ToServerSeconds("Sun, 06 Nov 1994 08:49:37 GMT"), 784111777);
  EXPECT_EQ(ServerDate::ToServerSeconds("Fri, 18 Dec 2026 08:00:00 GMT"), 1797580800);
}

TEST(ServerDate, OffsetFormDropsGmtAndAppliesTheOffset) {
  InZone zone("UTC0");
  auto gmt = ServerDate::ToServerSeconds("Fri, 18 Dec 2026 08:00:00 GMT");
  // Without this check, empty results could compare equal below and hide a parser that rejects
  // these forms.
  ASSERT_TRUE(gmt);
  EXPECT_EQ(ServerDate::ToServerSeconds("Fri, 18 Dec 2026 16:00:00 GMT+0800"), gmt);
  EXPECT_EQ(ServerDate::ToServerSeconds("Fri, 18 Dec 2026 16:00:00 +08:00"), gmt);
}

TEST(ServerDate, FreeFormsAndFailures) {
  InZone zone("CST-8");
  EXPECT_EQ(ServerDate::ToServerSeconds("1970-01-01 08:00:00"), 0);  // local, as written
  EXPECT_EQ(ServerDate::ToServerSeconds("1970-01-01T00:00:00Z"), 0);
  // 03:00 at five hours behind GMT is 08:00 GMT, the same instant as in the test above.
  EXPECT_EQ(ServerDate::ToServerSeconds("Fri, 18 Dec 2026 03:00:00 -0500"), 1797580800);
  for (const char* bad : {"", "not a date", "Mon, 06 Nov 1994 08:49:37 GMT" /* wrong day */,
                          "Sun, 31 Nov 1994 08:49:37 GMT", "Sun, 06 Nov 1994 25:49:37 GMT",
                          "Sun, 06 Nov 1994 08:49:37 gmt", "2026-13-01 00:00:00"}) {
    EXPECT_FALSE(ServerDate::ToServerSeconds(bad)) << bad;
  }
}

TEST(ServerDate, ToLocalGivesTheDeviceWallClock) {
  InZone zone("CST-8");
  auto local = ServerDate::ToLocal("Fri, 18 Dec 2026 08:00:00 GMT");
  ASSERT_TRUE(local);
  EXPECT_EQ(local->year, 2026);
  EXPECT_EQ(local->month, 12);
  EXPECT_EQ(local->day, 18);
  EXPECT_EQ(local->hour, 16);
}
