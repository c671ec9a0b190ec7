#include "engine/render/FontAtlas.h"

#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/render/FontLocator.h"

namespace engine {

namespace {

// A page holds a screen's worth of glyphs; every page is filled when made and
// uploaded whole when a glyph is added, so a bigger one slows the first frames.
constexpr int kPageSize = 512;

int pixelsOf(float size) {
  return std::clamp(static_cast<int>(std::lround(size)), 4, 256);
}

}  // namespace

FontAtlas::FontAtlas() {
  if (TTF_Init() != 0) {
    Log::error("text is not drawn: the font library did not start (", TTF_GetError(), ")");
    return;
  }
  startedLibrary_ = true;
  files_ = FontLocator::candidates();
  if (files_.empty())
    Log::error("text is not drawn: no font found (install fonts-wqy-microhei)");
}

FontAtlas::~FontAtlas() {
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
  fonts_[key] = f;
  return f;
}

std::size_t FontAtlas::fileFor(char32_t codepoint, int pixels) {
  for (std::size_t i = 0; i < files_.size(); ++i) {
    auto* f = static_cast<TTF_Font*>(font(i, pixels, false));
    if (f && TTF_GlyphIsProvided32(f, codepoint))
      return i;
  }
  return 0;  // the first font draws its "missing" box
}

void FontAtlas::place(int width, int height, Glyph& out) {
  if (pages_.empty() || shelfX_ + width > kPageSize) {
    shelfX_ = 0;
    shelfY_ += shelfHeight_;
    shelfHeight_ = 0;
  }
  if (pages_.empty() || shelfY_ + height > kPageSize) {
    pages_.push_back(std::make_unique<Image>(kPageSize, kPageSize, Color{1, 1, 1, 0}));
    shelfX_ = shelfY_ = shelfHeight_ = 0;
  }
  out.page = pages_.back().get();
  out.x = shelfX_;
  out.y = shelfY_;
  out.width = width;
  out.height = height;
  shelfX_ += width + 1;
  shelfHeight_ = std::max(shelfHeight_, height + 1);
}

const FontAtlas::Glyph& FontAtlas::glyph(char32_t codepoint, float size, bool bold) {
  int pixels = pixelsOf(size);
  auto key = std::make_tuple(codepoint, pixels, bold);
  auto it = glyphs_.find(key);
  if (it != glyphs_.end())
    return it->second;
  Glyph& g = glyphs_[key];
  g.advance = approximate_.advance(codepoint, static_cast<float>(pixels), bold);
  if (files_.empty())
    return g;
  auto* f = static_cast<TTF_Font*>(font(fileFor(codepoint, pixels), pixels, bold));
  if (!f)
    return g;
  int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
  if (TTF_GlyphMetrics32(f, codepoint, &minX, &maxX, &minY, &maxY, &advance) == 0)
    g.advance = static_cast<float>(advance);
  if (codepoint == ' ' || codepoint == '\t')
    return g;
  SDL_Surface* rendered = TTF_RenderGlyph32_Blended(f, codepoint, SDL_Color{255, 255, 255, 255});
  if (!rendered)
    return g;
  SDL_Surface* surface = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ABGR8888, 0);
  SDL_FreeSurface(rendered);
  if (!surface)
    return g;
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
  left = std::max(0, left - 1);
  top = std::max(0, top - 1);
  right = std::min(surface->w - 1, right + 1);
  bottom = std::min(surface->h - 1, bottom + 1);
  int width = right - left + 1, height = bottom - top + 1;
  if (right >= left && width + 1 < kPageSize && height + 1 < kPageSize) {
    place(width, height, g);
    g.left = left;
    g.top = top;
    g.cellHeight = surface->h;
    Image& page = *pages_.back();
    auto& pixelsOut = page.mutablePixels();
    for (int row = 0; row < height; ++row) {
      for (int col = 0; col < width; ++col) {
        std::size_t at = (static_cast<std::size_t>(g.y + row) * kPageSize + g.x + col) * 4;
        // White ink, the glyph's coverage in alpha: the vertex colour tints it.
        pixelsOut[at] = pixelsOut[at + 1] = pixelsOut[at + 2] = 255;
        pixelsOut[at + 3] = alphaAt(left + col, top + row);
      }
    }
  }
  SDL_FreeSurface(surface);
  return g;
}

float FontAtlas::advance(char32_t codepoint, float size, bool bold) {
  if (codepoint == '\n')
    return 0.0f;
  float pixels = static_cast<float>(pixelsOf(size));
  // Glyphs are drawn at whole pixel sizes; scale the advance to the asked size.
  return glyph(codepoint, size, bold).advance * (size / pixels);
}

float FontAtlas::lineHeight(float size) {
  if (files_.empty())
    return approximate_.lineHeight(size);
  auto* f = static_cast<TTF_Font*>(font(0, pixelsOf(size), false));
  return f ? static_cast<float>(TTF_FontLineSkip(f)) * (size / pixelsOf(size))
           : approximate_.lineHeight(size);
}

}  // namespace engine
