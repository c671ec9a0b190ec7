#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/sdk/SignInCall.h"

namespace engine {

class SignInDialog;

// The game store's sign-in service as the game sees it. No store is reachable on
// this machine, so the service is local: the current user is the account that
// signed in last on this device (kept in the data folder), and the store's
// sign-in screen is a dialog of the engine's own UI.
//
// Settings: "signin.failNextCode" (non-zero) and "signin.failNextMessage" make the
// next interactive sign-in of the process fail with that code and message, without
// a dialog, for trying the error path.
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

  // The account still signed in on this device, or none.
  static SignInCall currentUser();
  // The sign-in screen: gives the signed-in account, or fails with a SignInError
  // (SignInError::kCancelled when the player cancels). A call while the screen is
  // open waits for the same screen. No permissions are needed here.
  static SignInCall loginWithStore(const std::vector<std::string>& permissions = {});

  // The sign-in screen while it is open, else null.
  static SignInDialog* openDialog();
  // The device's accounts, in the data folder.
  static std::filesystem::path accountsFile();

  static void resetForTests();
};

}  // namespace engine
