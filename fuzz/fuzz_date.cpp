// A Date header as a web server might send it.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/FuzzQuiet.h"
#include "game/online/ServerDate.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  FuzzQuiet("date");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string text(reinterpret_cast<const char*>(data), size);
  ServerDate::ToServerSeconds(text);
  ServerDate::ToLocal(text);
  return 0;
}
