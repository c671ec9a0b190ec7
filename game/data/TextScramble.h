#pragma once

#include <string>

// The save file's scramble: UTF-16 code unit i of the text XOR code unit
// (i mod key length) of the key. Applying it twice with one key gives the text back.
//
// Texts are UTF-8 in and out. XOR can turn a code unit into half of a surrogate
// pair with no partner; such a unit is written in the three-byte form UTF-8 uses
// for any other unit of the basic plane, and read back from it, so every result
// of the scramble survives the file unchanged. (With a key of decimal digits the
// XOR only touches the low six bits, so a valid text never yields a lone half;
// the rule matters only for other keys.) Bytes below 0x20, 0 included, are
// ordinary one-byte units here: the file is read and written as raw bytes.
class TextScramble {
 public:
  // Throws std::invalid_argument for an empty key and SaveFormatError for a text
  // that is not UTF-8 in the form above (a damaged or truncated file).
  static std::string apply(const std::string& text, const std::string& key);

  static std::u16string toUtf16(const std::string& utf8);
  static std::string toUtf8(const std::u16string& utf16);
};
