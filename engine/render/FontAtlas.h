#pragma once

// Engine-private: glyphs drawn by the font library into atlas pictures.
#include <filesystem>
#include <map>
#include <memory>
#include <tuple>
#include <vector>

#include "engine/render/FontMetrics.h"
#include "engine/render/GlyphCache.h"
#include "engine/render/Image.h"

namespace engine {

class FontAtlas : public FontMetrics {
 public:
  struct Glyph {
    const Image* page = nullptr;  // null: nothing to draw (space, blank, missing font)
    int x = 0, y = 0;             // in the page, rows from the top
    // The inked part of the glyph's cell (the font's full line height) with a
    // clear texel around it, so that a filtered read at its edge reads what the
    // whole cell would: where the part sits in the cell, and its size.
    int left = 0, top = 0;
    int width = 0, height = 0;
    int cellHeight = 0;
    float advance = 0.0f;
  };

  FontAtlas();
  ~FontAtlas() override;
  FontAtlas(const FontAtlas&) = delete;
  FontAtlas& operator=(const FontAtlas&) = delete;

  bool hasFont() const { return !files_.empty(); }
  const Glyph& glyph(char32_t codepoint, float size, bool bold);
  float advance(char32_t codepoint, float size, bool bold) override;
  float lineHeight(float size) override;
  // Called when a frame's text has been drawn: the glyphs of the first screen are
  // kept for the next start.
  void frameDrawn();

 private:
  using FontKey = std::tuple<std::size_t, int, bool>;  // file index, pixel size, bold
  void* font(std::size_t file, int pixels, bool bold);
  std::size_t fileFor(char32_t codepoint, int pixels);
  void place(int width, int height, Glyph& out);
  GlyphCache::Entry draw(char32_t codepoint, int pixels, bool bold, float advance);
  void use(const GlyphCache::Entry& entry, Glyph& out);

  std::vector<std::filesystem::path> files_;
  std::map<FontKey, void*> fonts_;
  std::map<std::tuple<char32_t, int, bool>, Glyph> glyphs_;
  std::vector<std::unique_ptr<Image>> pages_;
  int shelfX_ = 0, shelfY_ = 0, shelfHeight_ = 0;
  ApproximateMetrics approximate_;
  std::unique_ptr<GlyphCache> cache_;
  bool firstScreenKept_ = false;
  bool startedLibrary_ = false;
};

}  // namespace engine
