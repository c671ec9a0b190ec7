#pragma once

#include <string>

namespace engine {

// The addresses the game may fetch or open: http:// or https://, with a host part
// and no spaces or control characters.
class WebAddress {
 public:
  static bool isValid(const std::string& url);
};

}  // namespace engine
