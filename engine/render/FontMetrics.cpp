#include "engine/render/FontMetrics.h"

namespace engine {

bool ApproximateMetrics::isWide(char32_t c) {
  // CJK radicals to Yi, Hangul, compatibility ideographs, full-width forms, and
  // the supplementary ideograph planes.
  return (c >= 0x2E80 && c <= 0xA4CF) || (c >= 0xAC00 && c <= 0xD7AF) ||
         (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) ||
         (c >= 0xFF00 && c <= 0xFF60) || (c >= 0xFFE0 && c <= 0xFFE6) ||
         (c >= 0x20000 && c <= 0x3FFFD);
}

float ApproximateMetrics::advance(char32_t codepoint, float size, bool /*bold*/) {
  if (codepoint == '\n')
    return 0.0f;
  return (isWide(codepoint) ? 1.0f : 0.55f) * size;
}

}  // namespace engine
