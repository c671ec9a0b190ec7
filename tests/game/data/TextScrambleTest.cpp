#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "game/data/TextScramble.h"
#include "game/data/UserDataJson.h"

namespace {

TEST(TextScrambleTest, KeyRepeatsOverTheText) {
  // Code unit 0 XOR a key unit is the key unit itself.
  EXPECT_EQ(TextScramble::apply(std::string(12, '\0'), "583091746"), "583091746583");
}

TEST(TextScrambleTest, ScramblingTwiceGivesTheTextBack) {
  const std::string key = "583091746";
  for (const std::string& text :
       {std::string("{\n    \"CurMoney\": 5000\n}"), std::string("灵石不足 · 炼气"),
        std::string("剑\xF0\x9F\x97\xA1!"), std::string()}) {
    SCOPED_TRACE(text);
    std::string once = TextScramble::apply(text, key);
    EXPECT_EQ(TextScramble::toUtf16(once).size(), TextScramble::toUtf16(text).size());
    EXPECT_EQ(TextScramble::apply(once, key), text);
  }
}

TEST(TextScrambleTest, AsciiTextStaysOneBytePerCharacter) {
  const std::string text = "{\"strUId\": \"9f2c\", \"OnHookTime\": 0}";
  EXPECT_EQ(TextScramble::apply(text, "583091746").size(), text.size());
}

TEST(TextScrambleTest, LoneSurrogateHalvesSurviveTheFile) {
  // A key unit in the surrogate range turns ASCII into unpaired halves, which
  // plain UTF-8 cannot hold; they still come back.
  const std::string key = "\xED\xA0\x80";  // U+D800 written in three bytes
  std::string once = TextScramble::apply("ab", key);
  EXPECT_EQ(TextScramble::toUtf16(once), (std::u16string{0xD861, 0xD862}));
  EXPECT_EQ(TextScramble::apply(once, key), "ab");
}

TEST(TextScrambleTest, MalformedTextAndEmptyKeyAreRefused) {
  for (const std::string& bad : {std::string("\xE7\x81"), std::string("\xC0\xAF"),
                                 std::string("\xFF"), std::string("\xF4\x90\x80\x80")}) {
    EXPECT_THROW(TextScramble::apply(bad, "583091746"), SaveFormatError);
  }
  EXPECT_THROW(TextScramble::apply("abc", ""), std::invalid_argument);
}

}  // namespace
