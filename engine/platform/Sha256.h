#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

// SHA-256 through OpenSSL, for identifiers that must not give their source away.
class Sha256 {
 public:
  static std::array<std::uint8_t, 32> digest(std::string_view data);
  static std::string hex(std::string_view data);
};

}  // namespace engine
