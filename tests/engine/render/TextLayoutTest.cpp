#include "engine/render/TextLayout.h"

#include <gtest/gtest.h>

#include "engine/render/FontMetrics.h"
#include "engine/render/NullDraw2D.h"

namespace {

using engine::NullDraw2D;
using engine::TextLayout;
using engine::TextStyle;
using engine::Vec2;

TextStyle sized(float size, bool rich = false) {
  TextStyle s;
  s.size = size;
  s.richText = rich;
  return s;
}

TEST(TextLayout, NullMeasureUsesFixedLatinAndCjkProportions) {
  NullDraw2D draw;
  struct Case {
    const char* text;
    float wrap;
    Vec2 size;
  };
  const Case cases[] = {
      {"abcd", 0, {44, 24}},             // 4 x 0.55 x 20, one line of 1.2 x 20
      {"灵石不足", 0, {80, 24}},         // CJK: a full size each
      {"获得5000灵石！", 0, {144, 24}},  // five wide (with the full-width "！"), four digits
      {"ab\ncd", 0, {22, 48}},           // hard break
      {"", 0, {0, 24}},                  // an empty text still has a line
      {"hello world", 70, {55, 48}},     // breaks at the space, trailing space dropped
      {"灵石不足", 45, {40, 48}},        // CJK breaks between any two characters
      {"abcdefghij", 33, {33, 96}},      // a word longer than the box is split
  };
  for (const auto& c : cases) {
    Vec2 s = draw.measureText(c.text, sized(20), c.wrap);
    EXPECT_NEAR(s.x, c.size.x, 0.01f) << c.text << " wrap " << c.wrap;
    EXPECT_NEAR(s.y, c.size.y, 0.01f) << c.text << " wrap " << c.wrap;
  }
}

TEST(TextLayout, RichTextTagsChangeSizeColourAndBoldAndAreNotShown) {
  engine::ApproximateMetrics metrics;
  TextLayout layout("<color=#ff000080>a</color><size=40>b</size><b>c</b><i>", sized(20, true), 0,
                    metrics);
  ASSERT_EQ(layout.lines().size(), 1u);
  const auto& g = layout.lines()[0].glyphs;
  // "<i>" is not one of ours: it stays as typed.
  ASSERT_EQ(g.size(), 6u);
  EXPECT_FLOAT_EQ(g[0].color.r, 1.0f);
  EXPECT_FLOAT_EQ(g[0].color.g, 0.0f);
  EXPECT_NEAR(g[0].color.a, 128 / 255.0f, 1e-4f);
  EXPECT_FLOAT_EQ(g[1].size, 40.0f);
  EXPECT_FLOAT_EQ(g[1].x, 11.0f);
  EXPECT_TRUE(g[2].bold);
  EXPECT_FALSE(g[1].bold);
  EXPECT_EQ(g[3].codepoint, U'<');
  // The tallest glyph sets the line height.
  EXPECT_FLOAT_EQ(layout.lines()[0].height, 48.0f);
}

TEST(TextLayout, TagsAreLiteralWithoutRichText) {
  NullDraw2D draw;
  EXPECT_FLOAT_EQ(draw.measureText("<b>x</b>", sized(20), 0).x, 8 * 11.0f);
}

TEST(TextLayout, PlacesLinesByAnchorInsideTheBox) {
  engine::ApproximateMetrics metrics;
  TextLayout layout("ab\nabcd", sized(10), 0, metrics);  // widths 11 and 22, lines of 12
  engine::Rect box{100, 200, 50, 40};
  auto upperLeft = layout.place(box, engine::TextAnchor::UpperLeft);
  EXPECT_FLOAT_EQ(upperLeft[0].position.x, 100);
  EXPECT_FLOAT_EQ(upperLeft[0].position.y, 240);
  EXPECT_FLOAT_EQ(upperLeft[2].position.y, 228);
  auto centre = layout.place(box, engine::TextAnchor::MiddleCenter);
  EXPECT_FLOAT_EQ(centre[0].position.x, 125 - 5.5f);
  EXPECT_FLOAT_EQ(centre[0].position.y, 220 + 12);
  auto lowerRight = layout.place(box, engine::TextAnchor::LowerRight);
  EXPECT_FLOAT_EQ(lowerRight[2].position.x, 150 - 22);
  EXPECT_FLOAT_EQ(lowerRight[2].position.y, 200 + 12);
}

TEST(TextLayout, BadUtf8BecomesReplacementCharacters) {
  auto decoded =
      TextLayout::decodeUtf8(std::string("a\xff"
                                         "b\xe7\x81",
                                         5));
  EXPECT_EQ(decoded, std::u32string(U"a\uFFFDb\uFFFD\uFFFD"));
  EXPECT_EQ(TextLayout::decodeUtf8("灵"), std::u32string(U"灵"));
}

}  // namespace
