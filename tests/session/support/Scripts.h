#pragma once

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

// The input scripts of the sessions (tests/session/scripts), joined in order: each
// part's first step follows the last step of the part before.
inline std::string SessionScript(std::initializer_list<std::string> parts) {
  std::string out;
  for (const std::string& part : parts) {
    std::ifstream in(std::string(FS_SESSION_SCRIPTS) + "/" + part + ".txt");
    if (!in)
      throw std::runtime_error("no session script " + part);
    std::stringstream text;
    text << in.rdbuf();
    out += "# --- " + part + "\n" + text.str() + "\n";
  }
  return out;
}
