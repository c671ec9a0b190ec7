#pragma once

namespace cfg::item {

// Item quality; declared with the tables, used by none of them.
enum class EQuality {
  WHITE = 1,
  BLUE = 2,
  PURPLE = 3,
  RED = 4,
};

}  // namespace cfg::item
