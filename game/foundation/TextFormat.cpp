#include "game/foundation/TextFormat.h"

#include <cstdlib>

std::string TextFormat::TwoDigits(int value) {
  // Widened first, so that the smallest int has a magnitude too.
  std::string digits = std::to_string(std::llabs(static_cast<long long>(value)));
  if (digits.size() < 2)
    digits.insert(0, 1, '0');
  return value < 0 ? "-" + digits : digits;
}
