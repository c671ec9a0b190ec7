/*
 * Starts the built game as a child process in a temporary folder of its own, feeds it an input
 * script, waits for its end and reads back what it left on disk. start() launches and finish()
 * collects, with run() doing both; in between, waitForLog() and sendSignal() act on the running
 * child through pid_. Log readers go through log(), which cuts the file at the length start()
 * measured, so they see the latest start only. Save readers and writers use the game's own
 * ConfigManger inside the test process and point its global data path at the session's folder for
 * the call.
 */
#include "tests/session/support/GameSession.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <fstream>
#include <random>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "engine/core/Paths.h"
#include "engine/render/PngFile.h"
#include "engine/sdk/SignInAccounts.h"
#include "game/data/ConfigManger.h"

extern char** environ;

namespace {

double now() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

std::string readText(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The "=" is part of the comparison, so replacing XDG_DATA_HOME leaves a variable whose name
// merely begins that way alone. Dropping the inherited entry first keeps the name from appearing
// twice.
std::vector<std::string> environmentWith(const std::string& name, const std::string& value) {
  std::vector<std::string> out;
  for (char** e = environ; *e; ++e) {
    if (std::strncmp(*e, (name + "=").c_str(), name.size() + 1) != 0)
      out.emplace_back(*e);
  }
  out.push_back(name + "=" + value);
  return out;
}

// The pointers lead into the strings of words, which must stay alive and unchanged until the spawn
// is done. The closing null is how argv and envp mark their end.
std::vector<char*> pointersTo(std::vector<std::string>& words) {
  std::vector<char*> out;
  for (auto& w : words)
    out.push_back(w.data());
  out.push_back(nullptr);
  return out;
}

// Exited, but left for finish() to collect.
bool hasExited(pid_t pid) {
  siginfo_t info{};
  // WNOWAIT leaves the child's status to be collected later. With WNOHANG the call also returns 0
  // while the child still runs, so si_pid, zeroed beforehand, tells the two cases apart.
  return ::waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOHANG | WNOWAIT) == 0 &&
         info.si_pid == pid;
}

}  // namespace

GameSession::GameSession() {
  std::random_device rd;
  root_ = std::filesystem::temp_directory_path() /
          ("fs-session-" + std::to_string(rd()) + std::to_string(rd()));
  std::filesystem::create_directories(root_ / "xdg");
}

GameSession::~GameSession() {
  // A test that stopped at a failed assertion may leave its game running; it is ended and
  // collected before its folder is removed.
  if (pid_ > 0) {
    ::kill(pid_, SIGKILL);
    ::waitpid(pid_, nullptr, 0);
  }
  if (!std::getenv("FS_KEEP_SESSIONS")) {
    // With an error code remove_all reports failure without throwing, which a destructor must not
    // do.
    std::error_code ec;
    std::filesystem::remove_all(root_, ec);
  }
}

std::filesystem::path GameSession::data() const {
  return root_ / "xdg" / "flying-sword";
}

pid_t GameSession::spawn(std::vector<std::string> options, const std::string& outputName) const {
  std::vector<std::string> args{FS_GAME_EXECUTABLE};
  args.insert(args.end(), options.begin(), options.end());
  std::vector<std::string> env = environmentWith("XDG_DATA_HOME", (root_ / "xdg").string());
  auto argv = pointersTo(args);
  auto envp = pointersTo(env);

  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  const std::string out = (root_ / outputName).string();
  posix_spawn_file_actions_addopen(&files, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  // Descriptor 2 is copied from 1 after 1 has been opened on the file, so both streams land in it
  // in order. The other way round, errors would go to the test's own output.
  posix_spawn_file_actions_adddup2(&files, 1, 2);
  posix_spawn_file_actions_addopen(&files, 0, "/dev/null", O_RDONLY, 0);
  pid_t pid = -1;
  int failed = posix_spawn(&pid, argv[0], &files, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&files);
  // posix_spawn returns the error number itself, hence strerror(failed) and not errno.
  if (failed != 0)
    throw std::runtime_error(std::string("cannot start the game: ") + std::strerror(failed));
  return pid;
}

void GameSession::start(const std::string& script, std::vector<std::string> options) {
  if (pid_ > 0)
    throw std::logic_error("the game is running already");
  ++starts_;
  std::error_code ec;
  // Measured before the spawn, so that everything the new game appends lies behind this mark. With
  // no log yet the size call fails and the mark is 0.
  logStart_ = std::filesystem::file_size(data() / "game.log", ec);
  if (ec)
    logStart_ = 0;
  const auto scriptFile = root_ / ("script-" + std::to_string(starts_) + ".txt");
  // The temporary stream closes at the end of the statement, so the script is complete on disk
  // before the game opens it.
  std::ofstream(scriptFile) << script;
  options.push_back("--input");
  options.push_back(scriptFile.string());
  startedAt_ = now();
  pid_ = spawn(std::move(options), "output.txt");
}

GameSession::Outcome GameSession::finish(double timeoutSeconds) {
  Outcome outcome = waitFor(pid_, startedAt_, timeoutSeconds);
  // Forgetting the collected pid allows another start() and keeps the destructor from signalling a
  // number the system may have given to another process.
  pid_ = -1;
  return outcome;
}

GameSession::Outcome GameSession::runBeside(std::vector<std::string> options,
                                            double timeoutSeconds) const {
  // Leaves pid_ and logStart_ alone and writes to an output file of its own, so log() and output()
  // go on describing the first game.
  return waitFor(spawn(std::move(options), "beside-output.txt"), now(), timeoutSeconds);
}

std::string GameSession::outputBeside() const {
  return readText(root_ / "beside-output.txt");
}

GameSession::Outcome GameSession::waitFor(pid_t pid, double startedAt, double timeoutSeconds) {
  Outcome outcome;
  int status = 0;
  for (;;) {
    pid_t done = ::waitpid(pid, &status, WNOHANG);
    if (done == pid)
      break;
    if (now() - startedAt > timeoutSeconds) {
      ::kill(pid, SIGKILL);
      ::waitpid(pid, &status, 0);
      outcome.seconds = now() - startedAt;
      // After a timeout the status is not decoded: exitCode and signal keep their initial values,
      // so this kill is not reported as a SIGKILL sent by a test.
      return outcome;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  outcome.seconds = now() - startedAt;
  if (WIFEXITED(status))
    outcome.exitCode = WEXITSTATUS(status);
  else if (WIFSIGNALED(status))
    outcome.signal = WTERMSIG(status);
  return outcome;
}

GameSession::Outcome GameSession::run(const std::string& script, std::vector<std::string> options,
                                      double timeoutSeconds) {
  start(script, std::move(options));
  return finish(timeoutSeconds);
}

bool GameSession::waitForLog(const std::string& text, double timeoutSeconds) const {
  const double until = now() + timeoutSeconds;
  while (now() < until) {
    if (log().find(text) != std::string::npos)
      return true;
    // A game that has ended will log nothing more, so the wait stops early; finish() can still
    // collect its exit.
    if (pid_ > 0 && hasExited(pid_))
      return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return false;
}

void GameSession::sendSignal(int signal) const {
  if (pid_ > 0)
    ::kill(pid_, signal);
}

std::string GameSession::log() const {
  // The game appends to its log; a log it has just moved aside starts afresh.
  std::string text = readText(data() / "game.log");
  return text.size() >= logStart_ ? text.substr(logStart_) : text;
}

std::string GameSession::output() const {
  return readText(root_ / "output.txt");
}

engine::Image GameSession::picture(const std::string& name) const {
  return engine::PngFile::read(data() / (name + ".png"));
}

std::optional<UserData> GameSession::save() const {
  std::optional<std::string> account;
  for (const auto& entry : std::filesystem::directory_iterator(data())) {
    const std::string file = entry.path().filename().string();
    // "sd_42.txt" has 9 characters, and 9 - 7 leaves the 2 of "42". The extension test passes over
    // leftovers such as "sd_42.txt.999999-1.tmp".
    if (file.rfind("sd_", 0) == 0 && entry.path().extension() == ".txt")
      account = file.substr(3, file.size() - 7);
  }
  if (!account)
    return std::nullopt;
  // The game's own reader, pointed at the session's folder for the read.
  engine::Paths::setPersistentData(data());
  ConfigManger::ResetForTests();
  ConfigManger::Instance().ReadJson(*account);
  // A copy, taken before the reset that follows.
  UserData record = ConfigManger::Instance().UserData;
  ConfigManger::ResetForTests();
  engine::Paths::setPersistentData({});
  return record;
}

std::string GameSession::signInAs(const std::string& nickname) const {
  std::filesystem::create_directories(data());
  const auto file = data() / "signin_accounts.json";
  auto accounts = engine::SignInAccounts::load(file);
  std::string id = accounts.signIn(nickname).objectId;
  accounts.save(file);
  return id;
}

void GameSession::writeSave(const std::string& account,
                            const std::function<void(UserData&)>& edit) const {
  std::filesystem::create_directories(data());
  engine::Paths::setPersistentData(data());
  ConfigManger::ResetForTests();
  ConfigManger::Instance().ReadJson(account);
  edit(ConfigManger::Instance().UserData);
  ConfigManger::Instance().SaveJson();
  ConfigManger::ResetForTests();
  engine::Paths::setPersistentData({});
}

std::vector<std::pair<std::string, std::string>> GameSession::saveFiles() const {
  std::vector<std::pair<std::string, std::string>> out;
  for (const auto& entry : std::filesystem::directory_iterator(data())) {
    const std::string file = entry.path().filename().string();
    // Only the prefix counts here, so half-written temporary files are listed too and a comparison
    // notices them. Sorting is needed because directory order is unspecified.
    if (file.rfind("sd_", 0) == 0)
      out.emplace_back(file, readText(entry.path()));
  }
  std::sort(out.begin(), out.end());
  return out;
}

std::vector<std::string> GameSession::logErrors() const {
  std::vector<std::string> out;
  std::istringstream lines(log());
  for (std::string line; std::getline(lines, line);) {
    if (line.find("[error]") != std::string::npos)
      out.push_back(line);
  }
  return out;
}

std::optional<std::string> GameSession::loggedText(const std::string& objectName) const {
  auto all = loggedTexts(objectName);
  if (all.empty())
    return std::nullopt;
  return all.back();
}

std::vector<std::string> GameSession::loggedTexts(const std::string& objectName) const {
  // The text on both sides makes the name match whole: "TxtName" does not find a line logged for
  // "LobbyPanel/TxtName".
  const std::string marker = ": text of " + objectName + " at frame ";
  std::vector<std::string> found;
  std::istringstream lines(log());
  for (std::string line; std::getline(lines, line);) {
    auto at = line.find(marker);
    if (at == std::string::npos)
      continue;
    // In a line ending in 12: "777" the match starts at the colon, the text 3 further on, and the
    // length leaves out those 3 and the closing quote. An empty text has exactly open + 4
    // characters and is kept as "".
    auto open = line.find(": \"", at + marker.size());
    if (open != std::string::npos && line.size() >= open + 4)
      found.push_back(line.substr(open + 3, line.size() - open - 4));
  }
  return found;
}

void GameSession::writeSettings(const std::string& json) const {
  std::filesystem::create_directories(data());
  std::ofstream(data() / "settings.json") << json;
}
