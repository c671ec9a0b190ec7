/*
 * Checks the platform helpers through their static interfaces: opening web addresses, time
 * conversion, hashing and the device identifier. Launcher, log capture, clock, identifier override
 * and the TZ variable are process-wide state, so whatever a test replaces is put back afterwards.
 * The browser tests swap the real launcher for one that records commands, so an address can be
 * judged by the command it would have started. The time tests pin the zone and the clock to get
 * exact numbers on any machine.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <fstream>
#include <utility>

#include "engine/core/Log.h"
#include "engine/platform/Browser.h"
#include "engine/platform/Device.h"
#include "engine/platform/Sha256.h"
#include "engine/platform/WallClock.h"

using namespace engine;

namespace {

// The launcher callback holds this and the log capture holds a pointer to a member, so both must
// be reset before the fixture goes away; the destructor does that for each test.
class FakeLauncher : public ::testing::Test {
 protected:
  FakeLauncher() {
    Browser::setLauncher([this](const std::vector<std::string>& command) {
      launched.push_back(command);
      return true;
    });
    Log::setCapture(&log);
  }
  ~FakeLauncher() override {
    Browser::setLauncher(nullptr);
    Log::setCapture(nullptr);
  }
  std::vector<std::vector<std::string>> launched;
  std::string log;
};

// Runs a block in a given time zone (POSIX TZ form, no zone files needed).
class InZone {
 public:
  explicit InZone(const char* tz) {
    // The old value is copied into a string first because setenv may overwrite the storage getenv
    // points to.
    if (const char* old = std::getenv("TZ"))
      previous_ = old;
    setenv("TZ", tz, 1);
    // The C library keeps its own parsed zone, so tzset must follow each change of TZ for local
    // time conversions to pick it up.
    tzset();
  }
  ~InZone() {
    if (previous_.empty()) {
      unsetenv("TZ");
    } else {
      setenv("TZ", previous_.c_str(), 1);
    }
    tzset();
  }

 private:
  std::string previous_;
};

}  // namespace

TEST_F(FakeLauncher, OpensSecureWebAddressesOnly) {
  const std::pair<const char*, bool> cases[] = {
      {"https://example.com/", true},
      {"HTTPS://example.com/a?b=1", true},
      {"http://example.com/", false},  // could be swapped on its way
      {"HTTP://example.com/", false},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"-h", false},
      {"", false},
      {"mailto:a@b.c", false},
      {"https://", false},
      {"https:/example.com", false},
      {"httpsx://example.com", false},
      {" https://example.com", false},
      {"https://x y", false},
      {"https://x\n--help", false},
  };
  for (const auto& [url, opens] : cases) {
    // Cleared for each case so that the size check counts this address alone: one command when it
    // opens, none when it is refused.
    launched.clear();
    EXPECT_EQ(Browser::openUrl(url), opens) << url;
    EXPECT_EQ(launched.size(), opens ? 1u : 0u) << url;
  }
  // The log gathers text over all the cases, so this proves that the refusal was reported at least
  // once, not once per bad address.
  EXPECT_NE(log.find("refused to open an address that is not https"), std::string::npos);
}

TEST_F(FakeLauncher, PassesTheAddressAsOneArgument) {
  // The address holds characters a shell would act on ($, parentheses, ;). Comparing the whole
  // command shows it travels as one untouched element, with even the capitals of the scheme kept.
  const std::string url = "HTTPS://example.com/a?b=1&c=$(touch%20x);d";
  EXPECT_TRUE(Browser::openUrl(url));
  ASSERT_EQ(launched.size(), 1u);
  EXPECT_EQ(launched[0], (std::vector<std::string>{"xdg-open", url}));

  // Replaces the recording launcher to show that a failed launch comes back as false from openUrl,
  // even for an acceptable address.
  Browser::setLauncher([](const std::vector<std::string>&) { return false; });
  EXPECT_FALSE(Browser::openUrl("https://example.com/"));
}

TEST(DetachedLaunch, StartsAProgramWithoutWaitingForIt) {
  // No fixture here, so this starts a real process; an empty command has no program to start and
  // must return false.
  EXPECT_TRUE(Browser::launchDetached({"true"}));
  EXPECT_FALSE(Browser::launchDetached({}));
}

TEST(WallClockTest, LocalTimeFollowsTheDeviceZone) {
  const std::int64_t instant = WallClock::utcSecondsOf(2026, 12, 18, 8, 0, 0);
  // 18 December 2026 is day 20805 after 1970-01-01: 20805 * 86400 + 8 * 3600 = 1797580800.
  EXPECT_EQ(instant, 1797580800);
  EXPECT_EQ(WallClock::utcSecondsOf(1969, 12, 31, 23, 59, 59), -1);
  {
    // POSIX zone strings count westwards, so "CST-8" is eight hours ahead of UTC and 08:00 UTC
    // reads as 16:00.
    InZone zone("CST-8");
    EXPECT_EQ(WallClock::utcOffsetSeconds(instant), 8 * 3600);
    LocalDateTime t = WallClock::toLocal(instant * 1000 + 250);
    EXPECT_EQ(t.year, 2026);
    EXPECT_EQ(t.month, 12);
    EXPECT_EQ(t.day, 18);
    EXPECT_EQ(t.hour, 16);
    EXPECT_EQ(t.millisecond, 250);
    // Before 1970 the calendar still works (the day is floored, not truncated).
    LocalDateTime early = WallClock::toLocal(-9 * 3600 * 1000LL);
    // Nine hours before the epoch is 15:00 UTC on 31 December 1969, which is 23:00 in this zone.
    EXPECT_EQ(early.day, 31);
    EXPECT_EQ(early.hour, 23);
  }
  {
    InZone zone("UTC0");
    WallClock::overrideNow(0);
    EXPECT_EQ(WallClock::utcSeconds(), 0);
    // 719162 days from 0001-01-01 to 1970-01-01.
    EXPECT_EQ(WallClock::localMillisecondsSinceYearOne(), 719162LL * 86400000);
    EXPECT_EQ(WallClock::localNow().year, 1970);
    // Gives the real clock back. The next check needs a time later than about the end of 2016,
    // which the pinned value 0 would fail.
    WallClock::overrideNow(std::nullopt);
    EXPECT_GT(WallClock::utcSeconds(), instant - 10LL * 365 * 86400);
  }
}

TEST(DeviceTest, Sha256MatchesTheStandardVectors) {
  EXPECT_EQ(Sha256::hex(""), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
  EXPECT_EQ(Sha256::hex("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
  // 56 bytes: the padding spills into a second block.
  EXPECT_EQ(Sha256::hex("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq"),
            "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1");
}

TEST(DeviceTest, IdentifierIsStableAndHidesTheMachineId) {
  std::string id = Device::uniqueIdentifier();
  EXPECT_EQ(id, Device::uniqueIdentifier());
  EXPECT_EQ(id.size(), 32u);
  EXPECT_EQ(id.find_first_not_of("0123456789abcdef"), std::string::npos);
  std::ifstream machine("/etc/machine-id");
  std::string machineId;
  // Machines without the file, or with a very short first line, skip the comparison instead of
  // failing.
  if (machine && std::getline(machine, machineId) && machineId.size() >= 8) {
    EXPECT_EQ(id.find(machineId.substr(0, 8)), std::string::npos);
  }
  Device::overrideUniqueIdentifier("another-device");
  EXPECT_EQ(Device::uniqueIdentifier(), "another-device");
  // The override is shared by the whole process, so it is lifted here, and the identifier must
  // then equal the one first derived.
  Device::overrideUniqueIdentifier("");
  EXPECT_EQ(Device::uniqueIdentifier(), id);
}
