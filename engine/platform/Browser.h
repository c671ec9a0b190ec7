#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {

// Opens web addresses in the player's browser.
class Browser {
 public:
  // Runs a program with its arguments; true when it could be started.
  using Launcher = std::function<bool(const std::vector<std::string>& command)>;

  // Only https:// addresses: a plain http page could be swapped on its way to the
  // player. Anything else is refused with a log line and false. Does not wait for
  // the browser.
  static bool openUrl(const std::string& url);
  static bool isSecureWebAddress(const std::string& url);

  // Tests swap the launcher so no browser starts; nullptr restores the real one.
  static void setLauncher(Launcher launcher);
  // The real launcher: the program is started detached (fork and exec, no shell,
  // each argument passed as it stands) and never waited for.
  static bool launchDetached(const std::vector<std::string>& command);
};

}  // namespace engine
