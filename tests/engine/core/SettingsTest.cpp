/*
 * Writes two settings files, the game's and a person's, loads them into the static Settings and
 * checks which value each getter gives. A personal value wins when it fits the getter, then the
 * shipped one, then the fallback; getDoubleIn clamps instead, and getShippedString takes the
 * game's value alone. Warnings are captured in log, so the tests can count them too.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Settings.h"

using namespace engine;

namespace {

// The game's settings file and a person's, in a folder of the test's own.
class SettingsFiles : public ::testing::Test {
 protected:
  SettingsFiles() {
    std::random_device rd;
    root_ = std::filesystem::temp_directory_path() /
            ("fs-settings-" + std::to_string(rd()) + std::to_string(rd()));
    std::filesystem::create_directories(root_);
    Log::setCapture(&log);
  }
  // Capture ends first, because the logger was given the address of log, which dies after this
  // body. The error code keeps remove_all from throwing out of a destructor.
  ~SettingsFiles() override {
    Log::setCapture(nullptr);
    Settings::clear();
    std::error_code ec;
    std::filesystem::remove_all(root_, ec);
  }
  void load(const std::string& shipped, const std::string& personal) {
    // Each temporary stream closes at the end of its statement, so both files are complete before
    // loadFrom reads them.
    std::ofstream(root_ / "shipped.json") << shipped;
    std::ofstream(root_ / "personal.json") << personal;
    Settings::loadFrom(root_ / "shipped.json", root_ / "personal.json");
  }
  int times(const std::string& part) const {
    int n = 0;
    for (auto at = log.find(part); at != std::string::npos; at = log.find(part, at + 1))
      ++n;
    return n;
  }

  std::string log;

 private:
  std::filesystem::path root_;
};

}  // namespace

// A value a getter cannot give passes over to the shipped one, else to the
// getter's fallback, with one warning that names the key and the value.
TEST_F(SettingsFiles, AValueOfTheWrongKindOrOutOfRangeFallsBack) {
  struct Case {
    const char* key;
    const char* shipped;   // JSON of the game's value, or "" for none
    const char* personal;  // JSON of the person's value
    std::function<std::string()> read;
    const char* expected;
    bool refused = true;  // the person's value
  };
  // 1e300 and -3e9 do not fit an int, and the text "12" is not converted to a number. 2.9 is
  // accepted and cut to 2, so the unusable shipped "x" does not matter and no refusal is logged.
  const Case cases[] = {
      {"n", "7", "1e300", [] { return std::to_string(Settings::getInt("n", 0)); }, "7"},
      {"n", "", "-3e9", [] { return std::to_string(Settings::getInt("n", 4)); }, "4"},
      {"n", "", "\"12\"", [] { return std::to_string(Settings::getInt("n", 4)); }, "4"},
      {"n", "\"x\"", "2.9", [] { return std::to_string(Settings::getInt("n", 4)); }, "2", false},
      {"d", "2.5", "[1]", [] { return std::to_string(Settings::getDouble("d", 0)); }, "2.500000"},
      {"b", "", "\"yes\"", [] { return std::string(Settings::getBool("b", true) ? "t" : "f"); },
       "t"},
      {"b", "true", "false", [] { return std::string(Settings::getBool("b", true) ? "t" : "f"); },
       "f", false},
      {"s", "\"ok\"", "{\"a\": 1}", [] { return Settings::getString("s", "-"); }, "ok"},
      {"l", "[\"a\"]", "[\"b\", 2]",
       [] {
         // One wrong element refuses the whole list: the result is a, not b.
         std::string all;
         for (const auto& s : Settings::getStringList("l"))
           all += s;
         return all;
       },
       "a"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.key) + " = " + c.personal);
    std::string shipped = *c.shipped ? std::string("{\"") + c.key + "\": " + c.shipped + "}" : "{}";
    load(shipped, std::string("{\"") + c.key + "\": " + c.personal + "}");
    // Cleared after the load, so only what the getters log is counted.
    log.clear();
    EXPECT_EQ(c.read(), c.expected);
    EXPECT_EQ(c.read(), c.expected) << "asked again";
    const std::string named = std::string("setting \"") + c.key + "\" in the data folder's";
    // Two reads must give one warning, yet a new load makes the same key warn again, as the rows
    // that reuse n need.
    EXPECT_EQ(times(named), c.refused ? 1 : 0) << log;
    if (c.refused) {
      EXPECT_NE(log.find(" is " + Json::parse(c.personal).dump() + ", not "), std::string::npos)
          << log;
    }
  }
}

TEST_F(SettingsFiles, TimesAndCountsAreClampedBeforeUse) {
  load(R"({"t": 5})", R"({"t": 1e300})");
  // Unlike with getInt, an out-of-range value does not fall back to the shipped 5; it becomes the
  // nearest bound, 300.
  EXPECT_EQ(Settings::getDoubleIn("t", 5, 0, 300), 300);
  EXPECT_EQ(Settings::getDoubleIn("t", 5, 0, 300), 300);
  EXPECT_EQ(times("setting \"t\" is 1e+300, outside 0 to 300; 300 is used"), 1) << log;
  load("{}", R"({"t": -2})");
  EXPECT_EQ(Settings::getDoubleIn("t", 5, 0.5, 300), 0.5);
  load("{}", "{}");
  EXPECT_EQ(Settings::getDoubleIn("t", 5, 0, 300), 5) << "the fallback when absent";
}

TEST_F(SettingsFiles, AShippedOnlyValueIgnoresTheDataFolder) {
  load(R"({"save.key": "583091746", "other": "game"})",
       R"({"save.key": "111111111", "other": "mine"})");
  EXPECT_EQ(Settings::getShippedString("save.key"), "583091746");
  EXPECT_EQ(Settings::getString("other"), "mine") << "other settings are a person's to change";
  // This warning names the key but leaves out the value, unlike those for refused values above.
  EXPECT_EQ(times("setting \"save.key\" in the data folder's settings.json is ignored"), 1) << log;
  EXPECT_EQ(log.find("111111111"), std::string::npos) << "a key is never logged";
}
