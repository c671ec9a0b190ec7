/*
 * Scrambles a text by decoding it to UTF-16, XORing the units with the repeated key and encoding
 * the outcome as UTF-8. Undoing it is the same call, which works because encoding any sequence of
 * units and decoding it again yields those very units, lone surrogate halves included. Malformed
 * input is refused during decoding, before any XOR takes place.
 */
#include "game/data/TextScramble.h"

#include <cstdint>
#include <stdexcept>

#include "game/data/UserDataJson.h"

namespace {

bool isHighSurrogate(char32_t u) {
  return u >= 0xD800 && u <= 0xDBFF;
}
bool isLowSurrogate(char32_t u) {
  return u >= 0xDC00 && u <= 0xDFFF;
}

// Surrogate values are not refused here: 0xD800 goes out as the bytes ED A0 80, and decodeOne
// accepts them back.
void appendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

[[noreturn]] void malformed(std::size_t offset) {
  throw SaveFormatError("save text is not valid UTF-8 at byte " + std::to_string(offset));
}

// One code point starting at `i`; advances `i` past it.
char32_t decodeOne(const std::string& s, std::size_t& i) {
  // Kept so that the error names the first byte of the bad sequence, not the byte where decoding
  // gave up.
  const std::size_t start = i;
  auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
  unsigned char lead = byte(i++);
  if (lead < 0x80)
    return lead;
  int extra;
  char32_t cp;
  // The lowest code point that needs this many bytes: C0 80 decodes to 0, below 0x80, and is
  // refused.
  char32_t minimum;
  if ((lead & 0xE0) == 0xC0) {
    extra = 1, cp = lead & 0x1F, minimum = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    extra = 2, cp = lead & 0x0F, minimum = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    extra = 3, cp = lead & 0x07, minimum = 0x10000;
  } else {
    malformed(start);
  }
  for (int k = 0; k < extra; ++k) {
    // The size test must come first, so that a text cut off inside a sequence is reported and not
    // read past its end.
    if (i >= s.size() || (byte(i) & 0xC0) != 0x80)
      malformed(start);
    cp = (cp << 6) | (byte(i++) & 0x3F);
  }
  // Overlong forms and values past the last plane would not round-trip.
  if (cp < minimum || cp > 0x10FFFF)
    malformed(start);
  return cp;
}

}  // namespace

std::u16string TextScramble::toUtf16(const std::string& utf8) {
  std::u16string out;
  out.reserve(utf8.size());
  std::size_t i = 0;
  while (i < utf8.size()) {
    char32_t cp = decodeOne(utf8, i);
    if (cp >= 0x10000) {
      // U+1F600 leaves 0xF600, whose upper ten bits give 0xD83D and lower ten 0xDE00.
      cp -= 0x10000;
      out += static_cast<char16_t>(0xD800 + (cp >> 10));
      out += static_cast<char16_t>(0xDC00 + (cp & 0x3FF));
    } else {
      out += static_cast<char16_t>(cp);
    }
  }
  return out;
}

std::string TextScramble::toUtf8(const std::u16string& utf16) {
  std::string out;
  out.reserve(utf16.size());
  for (std::size_t i = 0; i < utf16.size(); ++i) {
    char32_t unit = utf16[i];
    if (isHighSurrogate(unit) && i + 1 < utf16.size() && isLowSurrogate(utf16[i + 1])) {
      char32_t low = utf16[++i];
      appendUtf8(out, 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00));
    } else {
      appendUtf8(out, unit);  // lone halves take the three-byte form
    }
  }
  return out;
}

std::string TextScramble::apply(const std::string& text, const std::string& key) {
  // The key repeats by UTF-16 units, not by bytes, so it is decoded like the text.
  std::u16string keyUnits = toUtf16(key);
  if (keyUnits.empty())
    throw std::invalid_argument("the scramble key is empty");
  std::u16string units = toUtf16(text);
  for (std::size_t i = 0; i < units.size(); ++i)
    units[i] = static_cast<char16_t>(units[i] ^ keyUnits[i % keyUnits.size()]);
  return toUtf8(units);
}
