#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <utility>

#include "game/foundation/TextFormat.h"

// "{0:00}" as the result panel, the race panel and the grant countdowns write it.
TEST(TextFormat, TwoDigitsPadsTheDigitsAndKeepsTheSignInFront) {
  const std::pair<int, std::string> cases[] = {
      {0, "00"},   {7, "07"},    {59, "59"},     {123, "123"},
      {-5, "-05"}, {-10, "-10"}, {-123, "-123"}, {std::numeric_limits<int>::min(), "-2147483648"},
  };
  for (const auto& [value, text] : cases)
    EXPECT_EQ(TextFormat::TwoDigits(value), text) << value;
}
