/*
 * Checks that glyphs drawn once are kept on disk and give the same result in a later start. The
 * first test draws the same text through two atlases, one after the other, and compares metrics
 * and page pixels. The second uses the glyph cache directly, to show what a stored glyph is found
 * by. TempCache must be created before any atlas or cache, as it supplies the place they share.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/FontAtlas.h"
#include "engine/render/GlyphCache.h"
#include "tests/engine/support/TempCache.h"

namespace {

using engine::FontAtlas;
using engine::GlyphCache;

// Holds copies of the results so they can be compared after the atlas is gone. The page pointers
// inside the glyphs may then be tested for null but not followed.
struct Drawn {
  std::vector<FontAtlas::Glyph> glyphs;
  std::vector<float> lineHeights;
  std::vector<std::vector<std::uint8_t>> pages;  // every page touched, in order
};

// A sign-in screen's worth of glyphs, in the order its labels ask for them.
Drawn drawScreen(FontAtlas& atlas) {
  const std::u32string text = U"登录 游客Ab9！";
  Drawn out;
  for (float size : {24.0f, 36.0f}) {
    out.lineHeights.push_back(atlas.lineHeight(size));
    for (bool bold : {false, true}) {
      for (char32_t c : text)
        out.glyphs.push_back(atlas.glyph(c, size, bold));
    }
  }
  const engine::Image* last = nullptr;
  for (const auto& g : out.glyphs) {
    // Skips glyphs without a page and runs of glyphs on the same page, so a page is copied again
    // only when the text returns to it after another.
    if (!g.page || g.page == last)
      continue;
    last = g.page;
    out.pages.push_back(g.page->pixels());
  }
  return out;
}

TEST(FontAtlasCache, ALaterStartDrawsTheKeptGlyphsAsTheFontLibraryDid) {
  enginetest::TempCache cache;
  Drawn first;
  {
    // The inner scope ends this atlas before the next is made, so the second can share nothing
    // with it except what was stored.
    FontAtlas atlas;
    if (!atlas.hasFont())
      GTEST_SKIP() << "no font installed";
    first = drawScreen(atlas);
    atlas.frameDrawn();
  }
  ASSERT_EQ(cache.entries().size(), 1u);
  FontAtlas later;
  Drawn again = drawScreen(later);
  ASSERT_EQ(again.glyphs.size(), first.glyphs.size());
  for (std::size_t i = 0; i < first.glyphs.size(); ++i) {
    const auto &a = first.glyphs[i], &b = again.glyphs[i];
    EXPECT_EQ(a.page != nullptr, b.page != nullptr) << i;
    EXPECT_EQ(a.advance, b.advance) << i;
    EXPECT_EQ(std::vector({a.x, a.y, a.left, a.top, a.width, a.height, a.cellHeight}),
              std::vector({b.x, b.y, b.left, b.top, b.width, b.height, b.cellHeight}))
        << i;
  }
  EXPECT_EQ(again.lineHeights, first.lineHeights);
  // Compares every byte of the pages, so kept glyphs must also be packed in the same places as
  // freshly drawn ones.
  EXPECT_EQ(again.pages, first.pages);
}

TEST(FontAtlasCache, KeptGlyphsAnswerOnlyTheFontsTheyWereDrawnFrom) {
  enginetest::TempCache cache;
  // These files do not exist, which shows that the cache itself needs no font to be opened in
  // order to store and find glyphs.
  const std::vector<std::filesystem::path> fonts = {"/no/such/font-a.ttf"};
  GlyphCache::Entry entry;
  entry.advance = 12.5f;
  entry.inked = true;
  entry.width = 2;
  entry.height = 1;
  entry.alpha = {7, 200};
  {
    GlyphCache kept(fonts);
    EXPECT_FALSE(kept.hasNew());
    kept.add({U'登', 24, true}, entry);
    kept.addLineSkip(24, 29);
    EXPECT_TRUE(kept.hasNew());
    kept.save();
  }
  GlyphCache same(fonts);
  ASSERT_NE(same.find({U'登', 24, true}), nullptr);
  EXPECT_EQ(same.find({U'登', 24, true})->alpha, entry.alpha);
  // Character, size and the last flag together form the key; changing the flag alone must miss.
  EXPECT_EQ(same.find({U'登', 24, false}), nullptr);
  EXPECT_EQ(same.lineSkip(24), 29);
  GlyphCache other({"/no/such/font-b.ttf"});
  // The store is the same, but another font list must see neither the glyph nor the line skip.
  EXPECT_EQ(other.find({U'登', 24, true}), nullptr);
  EXPECT_FALSE(other.lineSkip(24).has_value());
}

}  // namespace
