/*
 * Writes malformed or extreme template JSON into a temporary asset folder and checks that
 * instantiating it raises an error that says what is wrong. The tests go through failureOf, which
 * turns the exception into a string, so failure and success are both compared as text. Some also
 * check that a failed build leaves no object in the world. The Resources cache is static and
 * outlives a fixture, so it is cleared before and after each test.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/assets/Resources.h"
#include "engine/runtime/Engine.h"
#include "tests/engine/support/Probe.h"
#include "tests/engine/support/TempAssets.h"

using namespace engine;
using enginetest::Probe;

namespace {

class TemplateFaults : public ::testing::Test {
 protected:
  void SetUp() override {
    engine.registry().add<Probe>();
    Resources::clearCache();
    Probe::journal().clear();
  }
  void TearDown() override { Resources::clearCache(); }
  // The message of the error that instantiating `path` raises; empty when none.
  std::string failureOf(const std::string& path) {
    try {
      Resources::instantiate(path);
    } catch (const std::exception& e) {
      engine.runFrames(1);  // the flush of what the failed build left
      return e.what();
    }
    return {};
  }
  // Wraps an empty object in `levels` parents, so nested(2) holds three objects. Each level costs
  // two JSON levels, an object and an array: nested(100) is only 201 JSON levels deep and meets
  // the cap of 64 objects, not the parser's 512.
  static std::string nested(int levels) {
    std::string text;
    for (int i = 0; i < levels; ++i)
      text += R"({ "name": "Level", "children": [ )";
    text += "{}";
    for (int i = 0; i < levels; ++i)
      text += " ] }";
    return text;
  }
  enginetest::TempAssets assets;
  Engine engine;
};

}  // namespace

TEST_F(TemplateFaults, AChildThatFailsTakesItsTemplateDownOnce) {
  assets.write("Prefabs/Broken.json", R"({ "name": "Root",
    "components": [ { "type": "Probe", "label": "root" } ],
    "children": [ { "name": "Child", "components": [ { "type": "Probe", "label": "child" },
                                                     { "type": "NoSuchType" } ] } ] })");
  std::string error = failureOf("Prefabs/Broken");
  EXPECT_NE(error.find("Prefabs/Broken"), std::string::npos) << error;
  EXPECT_NE(error.find("NoSuchType"), std::string::npos) << error;
  // Root itself is valid, yet it must go too: a failing child leaves no half-built parent behind.
  EXPECT_EQ(engine.world().objectCount(), 0u);
}

TEST_F(TemplateFaults, NestingBeyondTheCapsIsAnErrorNamingTheFile) {
  struct Case {
    const char* path;
    std::string text;
    const char* says;
  };
  const Case cases[] = {
      {"Prefabs/Loop", R"({ "name": "Loop", "children": [ { "prefab": "Prefabs/Loop" } ] })",
       "does \"Prefabs/Loop\" include itself?"},
      {"Prefabs/Deep", nested(100), "objects nest more than 64 levels deep"},
      {"Prefabs/Abyss", std::string(100000, '[') + std::string(100000, ']'),
       "nested deeper than 512 levels"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    assets.write(std::string(c.path) + ".json", c.text);
    std::string error = failureOf(c.path);
    EXPECT_NE(error.find(c.path), std::string::npos) << error;
    EXPECT_NE(error.find(c.says), std::string::npos) << error;
    EXPECT_EQ(engine.world().objectCount(), 0u);
  }
  // 41 nested objects stay under the cap, which shows that depth alone is not refused.
  assets.write("Prefabs/Fine.json", nested(40));
  EXPECT_EQ(failureOf("Prefabs/Fine"), "");
}

TEST_F(TemplateFaults, NumbersOutsideTheirTypeAreAnError) {
  struct Case {
    const char* text;
    const char* says;
  };
  // Most of these values fit a double and fail only at the narrower target: 4294967296 is 2^32,
  // -3e9 lies below the int minimum of -2147483648, and 1e39 exceeds the largest float, about
  // 3.4e38.
  const Case cases[] = {
      {R"({ "layer": 1e300 })", "number 1e+300 is outside the range"},
      {R"({ "layer": 4294967296 })", "outside the range of an integer"},
      {R"({ "layer": 18446744073709551615 })", "outside the range"},
      {R"({ "components": [ { "type": "Probe", "counter": -3e9 } ] })", "outside the range"},
      {R"({ "position": [1e39, 0, 0] })", "outside the range of a float"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    assets.write("Prefabs/Number.json", c.text);
    // Every case reuses one path, so a template cached from the previous case must not answer for
    // the new text.
    Resources::clearCache();
    std::string error = failureOf("Prefabs/Number");
    EXPECT_NE(error.find(c.says), std::string::npos) << error;
  }
  // Values at the edge still convert: the largest int is accepted, a fraction is cut towards zero,
  // and 2^53 comes through a 64-bit read exactly.
  EXPECT_EQ(Json::parse("2147483647").asInt(), 2147483647);
  EXPECT_EQ(Json::parse("-2.9").asInt(), -2);
  EXPECT_EQ(Json::parse("9007199254740992").asInt64(), 9007199254740992LL);
}
