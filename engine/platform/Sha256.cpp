/*
 * Hashes bytes with OpenSSL's one-shot digest; the text form is built from the binary one, so a
 * failed digest throws from both.
 */
#include "engine/platform/Sha256.h"

#include <openssl/evp.h>

#include <stdexcept>

namespace engine {

std::array<std::uint8_t, 32> Sha256::digest(std::string_view data) {
  std::array<std::uint8_t, 32> out{};
  unsigned int length = 0;
  if (EVP_Digest(data.data(), data.size(), out.data(), &length, EVP_sha256(), nullptr) != 1 ||
      length != out.size()) {
    throw std::runtime_error("SHA-256 digest failed");
  }
  return out;
}

std::string Sha256::hex(std::string_view data) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string text;
  text.reserve(64);
  for (std::uint8_t byte : digest(data)) {
    // High half first: byte 0x3a becomes "3a", giving 64 characters in all.
    text.push_back(kDigits[byte >> 4]);
    text.push_back(kDigits[byte & 0x0f]);
  }
  return text;
}

}  // namespace engine
