#pragma once

#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vec2.h"
#include "engine/render/Draw2D.h"

namespace engine {

class FontMetrics;

// Text broken into lines and glyphs, before it is placed in a box.
class TextLayout {
 public:
  struct Glyph {
    char32_t codepoint = 0;
    float x = 0.0f;  // pen position from the line's left end, pixels
    float advance = 0.0f;
    float size = 0.0f;
    Color color;
    bool bold = false;
  };
  struct Line {
    std::vector<Glyph> glyphs;
    float width = 0.0f;
    float height = 0.0f;
  };
  // A placed glyph: `position` is the upper-left corner of its line cell, in
  // pixels from the lower-left of the screen.
  struct Placed {
    Glyph glyph;
    Vec2 position;
    float lineHeight = 0.0f;
  };

  // Breaks at '\n', and at the wrap width (<= 0: never) between words or
  // around CJK characters; a word longer than the width is split.
  TextLayout(const std::string& utf8, const TextStyle& style, float wrapWidth,
             FontMetrics& metrics);

  const std::vector<Line>& lines() const { return lines_; }
  Vec2 size() const;
  // Positions in `box` by the style's anchor.
  std::vector<Placed> place(const Rect& box, TextAnchor anchor) const;

  static std::u32string decodeUtf8(const std::string& utf8);

 private:
  struct Styled {
    char32_t codepoint;
    float size;
    Color color;
    bool bold;
  };
  static std::vector<Styled> parse(const std::string& utf8, const TextStyle& style);
  void breakLines(const std::vector<Styled>& chars, float wrapWidth, FontMetrics& metrics,
                  float lineSpacing, float baseSize);

  std::vector<Line> lines_;
};

}  // namespace engine
