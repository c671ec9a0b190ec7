#pragma once

namespace engine {

// Glyph widths and line heights in pixels, for laying out text.
class FontMetrics {
 public:
  virtual ~FontMetrics() = default;
  virtual float advance(char32_t codepoint, float size, bool bold) = 0;
  virtual float lineHeight(float size) = 0;
};

// Fixed proportions used without a font (headless runs), so that layout is
// the same on every machine: Latin 0.55 of the size, CJK a full size, lines 1.2.
class ApproximateMetrics : public FontMetrics {
 public:
  float advance(char32_t codepoint, float size, bool bold) override;
  float lineHeight(float size) override { return 1.2f * size; }
  static bool isWide(char32_t codepoint);
};

}  // namespace engine
