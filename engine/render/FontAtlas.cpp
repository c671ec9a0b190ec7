/*
 * Hands out glyphs by codepoint, pixel size and weight, packed into square atlas pages. A first
 * request takes the glyph's coverage from the GlyphCache or else draws it with SDL_ttf; use() then
 * copies it into the last page, and later requests are answered from glyphs_. Without any font
 * file, widths and line heights come from ApproximateMetrics and no glyph gets a page.
 */
#include "engine/render/FontAtlas.h"

#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/core/Log.h"
#include "engine/render/FontLocator.h"

namespace engine {

namespace {

// A page holds a screen's worth of glyphs; every page is filled when made and
// uploaded whole when a glyph is added, so a bigger one slows the first frames.
constexpr int kPageSize = 512;

// Rounds, then clamps: 13.6 becomes 14, 2 becomes 4 and 300 becomes 256.
int pixelsOf(float size) {
  return std::clamp(static_cast<int>(std::lround(size)), 4, 256);
}

}  // namespace

FontAtlas::FontAtlas() {
  if (TTF_Init() != 0) {
    Log::error("text is not drawn: the font library did not start (", TTF_GetError(), ")");
    return;
  }
  // Set only after a successful start, so that the destructor pairs TTF_Quit with it.
  startedLibrary_ = true;
  files_ = FontLocator::candidates();
  if (files_.empty())
    Log::error("text is not drawn: no font found (install fonts-wqy-microhei)");
  else
    cache_ = std::make_unique<GlyphCache>(files_);
}

FontAtlas::~FontAtlas() {
  // Fonts must be closed before TTF_Quit; null entries are files that did not open.
  for (auto& [key, f] : fonts_) {
    if (f)
      TTF_CloseFont(static_cast<TTF_Font*>(f));
  }
  if (startedLibrary_)
    TTF_Quit();
}

void* FontAtlas::font(std::size_t file, int pixels, bool bold) {
  FontKey key{file, pixels, bold};
  auto it = fonts_.find(key);
  if (it != fonts_.end())
    return it->second;
  TTF_Font* f = TTF_OpenFont(files_[file].string().c_str(), pixels);
  if (!f) {
    Log::warning("font ", files_[file].string(), " does not open: ", TTF_GetError());
  } else if (bold) {
    TTF_SetFontStyle(f, TTF_STYLE_BOLD);
  }
  // A failed open is stored as null too, so it is tried and warned about once per size and weight.
  fonts_[key] = f;
  return f;
}

// Asks the regular face even for bold text, and takes the first file that has the glyph.
std::size_t FontAtlas::fileFor(char32_t codepoint, int pixels) {
  for (std::size_t i = 0; i < files_.size(); ++i) {
    auto* f = static_cast<TTF_Font*>(font(i, pixels, false));
    if (f && TTF_GlyphIsProvided32(f, codepoint))
      return i;
  }
  return 0;  // the first font draws its "missing" box
}

// Fills a page in shelves, left to right and then downwards; only the last page still takes
// glyphs. With shelfX_ at 500, a glyph 20 wide would pass 512, so it starts a new shelf below the
// tallest glyph of the current one.
void FontAtlas::place(int width, int height, Glyph& out) {
  if (pages_.empty() || shelfX_ + width > kPageSize) {
    shelfX_ = 0;
    shelfY_ += shelfHeight_;
    shelfHeight_ = 0;
  }
  if (pages_.empty() || shelfY_ + height > kPageSize) {
    // Each page is held by pointer, so Glyph::page stays valid when the list grows. The clear
    // texels are white, so filtering at a glyph's edge does not darken it.
    pages_.push_back(std::make_unique<Image>(kPageSize, kPageSize, Color{1, 1, 1, 0}));
    shelfX_ = shelfY_ = shelfHeight_ = 0;
  }
  out.page = pages_.back().get();
  out.x = shelfX_;
  out.y = shelfY_;
  out.width = width;
  out.height = height;
  // The extra texel keeps neighbouring glyphs apart.
  shelfX_ += width + 1;
  shelfHeight_ = std::max(shelfHeight_, height + 1);
}

const FontAtlas::Glyph& FontAtlas::glyph(char32_t codepoint, float size, bool bold) {
  int pixels = pixelsOf(size);
  auto key = std::make_tuple(codepoint, pixels, bold);
  auto it = glyphs_.find(key);
  if (it != glyphs_.end())
    return it->second;
  // References into a std::map survive later insertions, so callers may keep the result while
  // other glyphs are added.
  Glyph& g = glyphs_[key];
  g.advance = approximate_.advance(codepoint, static_cast<float>(pixels), bold);
  if (files_.empty())
    return g;
  const GlyphCache::Entry* kept = cache_->find(key);
  // The same size limit as in draw(); a kept entry too large for a page is drawn again.
  if (kept && kept->width + 1 < kPageSize && kept->height + 1 < kPageSize) {
    use(*kept, g);
    return g;
  }
  GlyphCache::Entry drawn = draw(codepoint, pixels, bold, g.advance);
  // Must come before add(), which is given the entry by move.
  use(drawn, g);
  cache_->add(key, std::move(drawn));
  return g;
}

GlyphCache::Entry FontAtlas::draw(char32_t codepoint, int pixels, bool bold, float advance) {
  GlyphCache::Entry out;
  out.advance = advance;
  auto* f = static_cast<TTF_Font*>(font(fileFor(codepoint, pixels), pixels, bold));
  if (!f)
    return out;
  int minX = 0, maxX = 0, minY = 0, maxY = 0, fontAdvance = 0;
  // The font's own advance replaces the estimate passed in, which remains if the metrics cannot be
  // read.
  if (TTF_GlyphMetrics32(f, codepoint, &minX, &maxX, &minY, &maxY, &fontAdvance) == 0)
    out.advance = static_cast<float>(fontAdvance);
  if (codepoint == ' ' || codepoint == '\t')
    return out;
  SDL_Surface* rendered = TTF_RenderGlyph32_Blended(f, codepoint, SDL_Color{255, 255, 255, 255});
  if (!rendered)
    return out;
  // Fixes the layout at four bytes a pixel; on a little-endian machine alpha is the fourth, as
  // alphaAt expects.
  SDL_Surface* surface = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ABGR8888, 0);
  SDL_FreeSurface(rendered);
  if (!surface)
    return out;
  auto alphaAt = [surface](int col, int row) {
    return static_cast<const std::uint8_t*>(surface->pixels)[row * surface->pitch + col * 4 + 3];
  };
  // Only the inked part is kept and drawn: the clear rest of the cell costs a
  // blended pixel each and changes none.
  int left = surface->w, right = -1, top = surface->h, bottom = -1;
  for (int row = 0; row < surface->h; ++row) {
    for (int col = 0; col < surface->w; ++col) {
      if (alphaAt(col, row) == 0)
        continue;
      left = std::min(left, col);
      right = std::max(right, col);
      top = std::min(top, row);
      bottom = std::max(bottom, row);
    }
  }
  // Widens the inked box by one clear texel where the cell has room: ink in columns 3 to 8 becomes
  // 2 to 9, a width of 8.
  left = std::max(0, left - 1);
  top = std::max(0, top - 1);
  right = std::min(surface->w - 1, right + 1);
  bottom = std::min(surface->h - 1, bottom + 1);
  int width = right - left + 1, height = bottom - top + 1;
  // In a blank cell 10 wide, left ends at 9 and right at 0, so it stays without ink.
  if (right >= left && width + 1 < kPageSize && height + 1 < kPageSize) {
    out.inked = true;
    out.left = left;
    out.top = top;
    out.width = width;
    out.height = height;
    out.cellHeight = surface->h;
    out.alpha.resize(static_cast<std::size_t>(width) * height);
    for (int row = 0; row < height; ++row) {
      for (int col = 0; col < width; ++col)
        out.alpha[static_cast<std::size_t>(row) * width + col] = alphaAt(left + col, top + row);
    }
  }
  SDL_FreeSurface(surface);
  return out;
}

void FontAtlas::use(const GlyphCache::Entry& entry, Glyph& out) {
  // Set before the ink test, because a space draws nothing but still moves the text on.
  out.advance = entry.advance;
  if (!entry.inked)
    return;
  place(entry.width, entry.height, out);
  out.left = entry.left;
  out.top = entry.top;
  out.cellHeight = entry.cellHeight;
  // place() has just put the glyph on the last page, so this is the page in out.page.
  auto& pixelsOut = pages_.back()->mutablePixels();
  for (int row = 0; row < entry.height; ++row) {
    for (int col = 0; col < entry.width; ++col) {
      std::size_t at = (static_cast<std::size_t>(out.y + row) * kPageSize + out.x + col) * 4;
      // White ink, the glyph's coverage in alpha: the vertex colour tints it.
      pixelsOut[at] = pixelsOut[at + 1] = pixelsOut[at + 2] = 255;
      pixelsOut[at + 3] = entry.alpha[static_cast<std::size_t>(row) * entry.width + col];
    }
  }
}

float FontAtlas::advance(char32_t codepoint, float size, bool bold) {
  if (codepoint == '\n')
    return 0.0f;
  // Sizes beyond the clamp scale as well: at 300 the advance of the 256 pixel glyph is multiplied
  // by 300/256.
  float pixels = static_cast<float>(pixelsOf(size));
  // Glyphs are drawn at whole pixel sizes; scale the advance to the asked size.
  return glyph(codepoint, size, bold).advance * (size / pixels);
}

float FontAtlas::lineHeight(float size) {
  if (files_.empty())
    return approximate_.lineHeight(size);
  int pixels = pixelsOf(size);
  std::optional<int> skip = cache_->lineSkip(pixels);
  if (!skip) {
    auto* f = static_cast<TTF_Font*>(font(0, pixels, false));
    // -1 records that the first font did not open; the approximate height is then used without
    // asking again.
    skip = f ? TTF_FontLineSkip(f) : -1;
    cache_->addLineSkip(pixels, *skip);
  }
  return *skip >= 0 ? static_cast<float>(*skip) * (size / pixels) : approximate_.lineHeight(size);
}

void FontAtlas::frameDrawn() {
  if (firstScreenKept_ || glyphs_.empty())
    return;
  // Set even when there is nothing to save, so the cache is written at most once, after the first
  // frame that has glyphs.
  firstScreenKept_ = true;
  if (cache_ && cache_->hasNew())
    cache_->save();
}

}  // namespace engine
