#pragma once

#include <string>

namespace engine {

// The game store's sign-in service as the game sees it. On this machine there is
// no such service: this stand-in keeps the configuration it is given, and the
// online-services work builds the signed-in user on top of it.
class SignInService {
 public:
  enum class Region { MainlandChina, Global };

  struct Config {
    std::string clientId;
    std::string clientToken;
    std::string serverUrl;
    Region region = Region::MainlandChina;
  };

  // Keeps the configuration; gives no result and nothing waits for it.
  static void initialize(const Config& config);
  static bool initialized();
  static const Config& config();
  static int initializeCount();  // how often initialize ran in this process
  static void resetForTests();
};

}  // namespace engine
