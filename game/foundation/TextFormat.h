#pragma once

#include <string>

// The number formats the panels share.
class TextFormat {
 public:
  // "{0:00}": an integer with at least two digits, zero-padded on the left. The
  // sign stands before the padding: -5 reads "-05", as printf's "%02d" does not.
  static std::string TwoDigits(int value);
};
