#pragma once

namespace cfg::test {

// Bit flags declared with the tables, used by none of them.
enum AccessFlag {
  WRITE = 1,
  READ = 2,
  TRUNCATE = 4,
  NEW = 8,
  READ_WRITE = WRITE | READ,
};

}  // namespace cfg::test
