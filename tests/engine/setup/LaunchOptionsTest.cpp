/*
 * Parses command lines with a screenshot name and checks that a file inside the data folder is
 * kept as given and anything else is refused with its reason.
 */
#include "engine/setup/LaunchOptions.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace {

using engine::LaunchOptions;

TEST(LaunchOptionsTest, AScreenshotIsANameInsideTheDataFolder) {
  // The reason need only be part of the message; null means the name is taken.
  const std::pair<const char*, const char*> cases[] = {
      {"last.png", nullptr},
      {"shots/day-1/last.png", nullptr},
      {"/tmp/last.png", "--screenshot: screenshot name \"/tmp/last.png\" is absolute"},
      {"../last.png", "--screenshot: screenshot name \"../last.png\" leaves the data folder"},
      {"shots/../../last.png", "leaves the data folder"},
      {"shots/", "names a folder, not a file"},
      {"", "a screenshot needs a file name"},
  };
  for (const auto& [name, why] : cases) {
    SCOPED_TRACE(name);
    if (!why) {
      EXPECT_EQ(LaunchOptions::parse({"--screenshot", name}).screenshot, name);
      continue;
    }
    try {
      // A refused name has to throw here; returning normally reaches the failure below.
      LaunchOptions::parse({"--frames", "1", "--screenshot", name});
      ADD_FAILURE() << "taken";
    } catch (const std::invalid_argument& e) {
      EXPECT_NE(std::string(e.what()).find(why), std::string::npos) << e.what();
    }
  }
}

}  // namespace
