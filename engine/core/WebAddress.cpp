/*
 * Accepts an address by its form alone, without parsing the host or contacting it.
 */
#include "engine/core/WebAddress.h"

#include <algorithm>
#include <cctype>
#include <string_view>

namespace engine {

namespace {

// The prefix must be lower case, as only the text is lowered.
bool startsWithNoCase(const std::string& text, std::string_view prefix) {
  if (text.size() < prefix.size())
    return false;
  for (std::size_t i = 0; i < prefix.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i])
      return false;
  }
  return true;
}

}  // namespace

bool WebAddress::isValid(const std::string& url) {
  bool web = startsWithNoCase(url, "http://") || startsWithNoCase(url, "https://");
  bool clean = std::none_of(url.begin(), url.end(), [](char c) {
    // Without the cast, bytes above 0x7f could be negative and count as control characters.
    return static_cast<unsigned char>(c) <= 0x20 || c == 0x7f;
  });
  return web && clean && url.find("://") + 3 < url.size();
}

}  // namespace engine
