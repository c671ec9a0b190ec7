/*
 * Paints a sprite from a JSON asset, then loads it twice more and compares each result with the
 * first. SpriteLibrary::clear comes before each load so that the library cannot answer from memory
 * and has to use the cache folder or paint again.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/ui/SpriteLibrary.h"
#include "tests/engine/support/TempAssets.h"
#include "tests/engine/support/TempCache.h"

using namespace engine;
using namespace engine::ui;

namespace {

const char* const kBadge = R"({ "size": [24, 16], "border": [2, 2, 2, 2], "layers": [
  { "shape": "roundedRect", "radius": 0.3, "color": [0.9, 0.6, 0.2, 1] },
  { "shape": "circle", "center": [0.5, 0.5], "radius": 0.3, "color": [0.1, 0.2, 0.8, 0.7] } ] })";

}  // namespace

// A later start reads the painted picture back: the same pixels, sizes and
// border; a damaged entry is painted again.
TEST(SpriteCache, APaintedSpriteIsRecalledPixelForPixel) {
  enginetest::TempAssets assets;
  enginetest::TempCache cache;
  assets.write("UI/Badge.json", kBadge);
  SpriteLibrary::clear();
  Sprite painted = SpriteLibrary::load("UI/Badge");
  ASSERT_EQ(cache.entries().size(), 1u);

  for (bool damaged : {false, true}) {
    // Runs only in the second pass, so the first one meets the entry exactly as it was written.
    // Cutting it to 40 bytes leaves a file that exists but is incomplete.
    if (damaged)
      std::filesystem::resize_file(cache.entries().front(), 40);
    SpriteLibrary::clear();
    Sprite recalled = SpriteLibrary::load("UI/Badge");
    EXPECT_FALSE(recalled.placeholder);
    ASSERT_TRUE(recalled.texture);
    EXPECT_EQ(recalled.texture->width(), 24);
    EXPECT_EQ(recalled.texture->height(), 16);
    EXPECT_EQ(recalled.texture->pixels(), painted.texture->pixels()) << "damaged: " << damaged;
    EXPECT_FLOAT_EQ(recalled.border.x, 2.0f);
  }
  SpriteLibrary::clear();
}
