/*
 * Turns marked-up UTF-8 into positioned glyphs in three steps. The constructor parses the text
 * into characters that carry their own size, colour and weight, then breaks them into lines whose
 * glyph positions start at 0. Measuring and placing only read those lines, so one layout can be
 * placed in several boxes without breaking it again. Wrapping depends on the width given at
 * construction, not on the box.
 */
#include "engine/render/TextLayout.h"

#include <algorithm>
#include <optional>

#include "engine/render/FontMetrics.h"

namespace engine {

namespace {

bool isSpace(char32_t c) {
  return c == ' ' || c == '\t';
}

std::optional<Color> parseColor(const std::string& value) {
  static const std::pair<const char*, Color> named[] = {
      {"red", {1, 0, 0, 1}},       {"green", {0, 0.5f, 0, 1}}, {"blue", {0, 0, 1, 1}},
      {"white", {1, 1, 1, 1}},     {"black", {0, 0, 0, 1}},    {"yellow", {1, 0.92f, 0.016f, 1}},
      {"orange", {1, 0.65f, 0, 1}}};
  for (const auto& [name, c] : named) {
    if (value == name)
      return c;
  }
  // Accepts "#" with three or four pairs of hex digits; without the fourth, alpha stays 1.
  // "#ff8000" gives 1, 128/255 = 0.502 and 0.
  if (value.size() != 7 && value.size() != 9)
    return std::nullopt;
  if (value[0] != '#')
    return std::nullopt;
  float channels[4] = {1, 1, 1, 1};
  for (std::size_t i = 1, k = 0; i < value.size(); i += 2, ++k) {
    try {
      std::size_t used = 0;
      int v = std::stoi(value.substr(i, 2), &used, 16);
      // std::stoi stops at the first character it cannot read, so a pair like "1g" would pass as 1
      // without this check.
      if (used != 2)
        return std::nullopt;
      channels[k] = v / 255.0f;
    } catch (const std::exception&) {
      return std::nullopt;
    }
  }
  return Color{channels[0], channels[1], channels[2], channels[3]};
}

}  // namespace

std::u32string TextLayout::decodeUtf8(const std::string& s) {
  std::u32string out;
  for (std::size_t i = 0; i < s.size();) {
    auto b = static_cast<unsigned char>(s[i]);
    // The lead byte tells how many continuation bytes follow, and -1 marks a byte that cannot
    // start a character.
    int extra = b < 0x80           ? 0
                : (b >> 5) == 0x6  ? 1
                : (b >> 4) == 0xE  ? 2
                : (b >> 3) == 0x1E ? 3
                                   : -1;
    if (extra < 0 || i + extra >= s.size() + (extra == 0 ? 1 : 0)) {
      out.push_back(0xFFFD);  // stray or truncated byte
      ++i;
      continue;
    }
    // The mask keeps the lead byte's payload, and each continuation byte adds six bits. For C3 A9,
    // 0xC3 & 0x1F is 3, and (3 << 6) | 0x29 is U+00E9.
    char32_t c = extra == 0 ? b : (b & (0x3F >> extra));
    bool ok = true;
    for (int k = 1; k <= extra; ++k) {
      auto next = static_cast<unsigned char>(s[i + k]);
      if ((next & 0xC0) != 0x80) {
        ok = false;
        break;
      }
      c = (c << 6) | (next & 0x3F);
    }
    // Only the lead byte is skipped, so the byte that broke the sequence is decoded afresh and a
    // valid character there is not lost.
    if (!ok) {
      out.push_back(0xFFFD);
      ++i;
      continue;
    }
    out.push_back(c);
    i += static_cast<std::size_t>(extra) + 1;
  }
  return out;
}

std::vector<TextLayout::Styled> TextLayout::parse(const std::string& utf8, const TextStyle& style) {
  std::u32string text = decodeUtf8(utf8);
  std::vector<Styled> out;
  // The base style sits at the bottom of both stacks and is not popped, so back() is valid and a
  // stray closing tag does nothing. Bold is a count, which lets nested tags close one by one.
  std::vector<Color> colors{style.color};
  std::vector<float> sizes{style.size};
  int bold = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (style.richText && text[i] == '<') {
      auto close = text.find('>', i);
      if (close != std::u32string::npos) {
        std::string tag;
        for (std::size_t k = i + 1; k < close; ++k)
          tag.push_back(text[k] < 0x80 ? static_cast<char>(text[k]) : '?');
        bool known = true;
        if (tag == "b") {
          ++bold;
        } else if (tag == "/b") {
          bold = std::max(0, bold - 1);
        } else if (tag.rfind("color=", 0) == 0 && parseColor(tag.substr(6))) {
          colors.push_back(*parseColor(tag.substr(6)));
        } else if (tag == "/color") {
          if (colors.size() > 1)
            colors.pop_back();
        } else if (tag.rfind("size=", 0) == 0) {
          try {
            // std::stof ignores what follows the number, so "size=20px" gives 20. Sizes below 1
            // are raised to 1.
            sizes.push_back(std::max(1.0f, std::stof(tag.substr(5))));
          } catch (const std::exception&) {
            known = false;
          }
        } else if (tag == "/size") {
          if (sizes.size() > 1)
            sizes.pop_back();
        } else {
          known = false;  // not a tag of ours: shown as typed
        }
        if (known) {
          i = close;
          continue;
        }
      }
    }
    out.push_back({text[i], sizes.back(), colors.back(), bold > 0});
  }
  return out;
}

TextLayout::TextLayout(const std::string& utf8, const TextStyle& style, float wrapWidth,
                       FontMetrics& metrics) {
  breakLines(parse(utf8, style), wrapWidth, metrics, style.lineSpacing, style.size);
}

// Fills a line until the next glyph would pass the wrap width, then cuts at the last allowed
// place. With width 50 and advances of 10, "abc defg" overflows at "e": the cut after the space
// leaves "abc", 30 wide, and "d" moves down to x = 0 with "e" at 10.
void TextLayout::breakLines(const std::vector<Styled>& chars, float wrapWidth, FontMetrics& metrics,
                            float lineSpacing, float baseSize) {
  Line line;
  // Index in line.glyphs where the line may be cut (the glyphs from there move
  // down), or none.
  std::optional<std::size_t> cut;
  // Trailing blanks go first, so they count neither for the width nor for the height. A line left
  // empty takes its height from the base size, which keeps blank lines open.
  auto finish = [&](Line& l) {
    while (!l.glyphs.empty() && isSpace(l.glyphs.back().codepoint))
      l.glyphs.pop_back();
    l.width = l.glyphs.empty() ? 0.0f : l.glyphs.back().x + l.glyphs.back().advance;
    float tallest = baseSize;
    if (!l.glyphs.empty()) {
      tallest = 0.0f;
      for (const auto& g : l.glyphs)
        tallest = std::max(tallest, g.size);
    }
    l.height = metrics.lineHeight(tallest) * lineSpacing;
    lines_.push_back(l);
  };
  auto relayout = [](Line& l) {
    float x = 0.0f;
    for (auto& g : l.glyphs) {
      g.x = x;
      x += g.advance;
    }
  };
  for (const Styled& s : chars) {
    if (s.codepoint == '\n') {
      finish(line);
      line = Line{};
      cut.reset();
      continue;
    }
    // Dropped so that "\r\n" breaks the line once.
    if (s.codepoint == '\r')
      continue;
    Glyph g{s.codepoint, 0.0f,    metrics.advance(s.codepoint, s.size, s.bold),
            s.size,      s.color, s.bold};
    float penX = line.glyphs.empty() ? 0.0f : line.glyphs.back().x + line.glyphs.back().advance;
    bool wide = ApproximateMetrics::isWide(s.codepoint);
    // A line may break before a wide character as well as after it, with no space needed.
    if (wide && !line.glyphs.empty())
      cut = line.glyphs.size();
    // Blanks do not start a new line but hang past the edge until finish trims them. A glyph alone
    // on its line stays there however narrow the width, and a width of 0 or less turns wrapping
    // off. The small margin absorbs rounding in the summed advances.
    if (wrapWidth > 0.0f && !isSpace(s.codepoint) && !line.glyphs.empty() &&
        penX + g.advance > wrapWidth + 0.01f) {
      // Without a usable cut the word itself is split, just before the new glyph.
      std::size_t at = cut && *cut > 0 ? *cut : line.glyphs.size();
      Line rest;
      rest.glyphs.assign(line.glyphs.begin() + static_cast<std::ptrdiff_t>(at), line.glyphs.end());
      line.glyphs.resize(at);
      finish(line);
      while (!rest.glyphs.empty() && isSpace(rest.glyphs.front().codepoint))
        rest.glyphs.erase(rest.glyphs.begin());
      relayout(rest);
      line = rest;
      // The old index counted glyphs of the finished line and means nothing in the new one.
      cut.reset();
      penX = line.glyphs.empty() ? 0.0f : line.glyphs.back().x + line.glyphs.back().advance;
    }
    g.x = penX;
    line.glyphs.push_back(g);
    if (isSpace(s.codepoint) || wide)
      cut = line.glyphs.size();
  }
  // Runs even when no glyph is left, so empty text gives one line and "a\n" gives two.
  finish(line);
}

Vec2 TextLayout::size() const {
  Vec2 out;
  for (const Line& l : lines_) {
    out.x = std::max(out.x, l.width);
    out.y += l.height;
  }
  return out;
}

std::vector<TextLayout::Placed> TextLayout::place(const Rect& box, TextAnchor anchor) const {
  Vec2 total = size();
  // The anchor's number is row * 3 + column, so the order of the enum matters: 5 gives row 1 and
  // column 2, the middle right.
  int a = static_cast<int>(anchor);
  int row = a / 3;     // 0 upper, 1 middle, 2 lower
  int column = a % 3;  // 0 left, 1 centre, 2 right
  // Y grows upward, so this is the top edge of the first line and each line lowers it. Centred at
  // y 100, text 40 high starts at 120 and ends at 80. Text larger than the box runs over its
  // edges.
  float top = row == 0 ? box.yMax() : row == 1 ? box.center().y + total.y * 0.5f : box.y + total.y;
  std::vector<Placed> out;
  for (const Line& l : lines_) {
    // Worked out for each line from its own trimmed width, so centred and right-aligned lines
    // start at different places.
    float left = column == 0   ? box.x
                 : column == 1 ? box.center().x - l.width * 0.5f
                               : box.xMax() - l.width;
    for (const Glyph& g : l.glyphs)
      out.push_back({g, {left + g.x, top}, l.height});
    top -= l.height;
  }
  return out;
}

}  // namespace engine
