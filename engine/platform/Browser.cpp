#include "engine/platform/Browser.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/core/WebAddress.h"

namespace engine {

namespace {

Browser::Launcher& launcher() {
  static Browser::Launcher l;
  return l;
}

}  // namespace

bool Browser::isSecureWebAddress(const std::string& url) {
  constexpr std::string_view kScheme = "https://";
  auto sameLetter = [](char wanted, char given) {
    return std::tolower(static_cast<unsigned char>(given)) == wanted;
  };
  return WebAddress::isValid(url) && url.size() > kScheme.size() &&
         std::equal(kScheme.begin(), kScheme.end(), url.begin(), sameLetter);
}

bool Browser::openUrl(const std::string& url) {
  if (!isSecureWebAddress(url)) {
    // The address itself is not logged: it came from outside and may be anything.
    Log::warning("refused to open an address that is not https");
    return false;
  }
  const std::vector<std::string> command{"xdg-open", url};
  bool started = launcher() ? launcher()(command) : launchDetached(command);
  if (!started)
    Log::warning("the browser could not be started");
  return started;
}

void Browser::setLauncher(Launcher l) {
  launcher() = std::move(l);
}

bool Browser::launchDetached(const std::vector<std::string>& command) {
  if (command.empty())
    return false;
  // Built before fork: the child may only make async-signal-safe calls.
  std::vector<char*> argv;
  for (const auto& part : command)
    argv.push_back(const_cast<char*>(part.c_str()));
  argv.push_back(nullptr);
  pid_t child = fork();
  if (child < 0)
    return false;
  if (child == 0) {
    // The child only forks the real program and leaves at once, so the program is
    // adopted by init and never becomes a zombie of the game.
    pid_t grandchild = fork();
    if (grandchild == 0) {
      setsid();
      execvp(argv[0], argv.data());
      _exit(127);
    }
    _exit(grandchild < 0 ? 1 : 0);
  }
  int status = 0;
  while (waitpid(child, &status, 0) < 0) {
    if (errno != EINTR)
      return false;
  }
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace engine
