#pragma once

#include <sys/types.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/Image.h"
#include "game/data/UserData.h"

// The built game run as a player runs it: its own process, a data folder of its
// own (XDG_DATA_HOME points into a temporary folder), an input script. Several runs
// of one session share the folder, as starts of the game on one machine do. The
// folder goes when the session does, unless FS_KEEP_SESSIONS is set (to look at the
// pictures and the log of a failed session).
class GameSession {
 public:
  struct Outcome {
    int exitCode = -1;     // -1 when it did not exit by itself in time
    int signal = 0;        // the signal that ended it, if one did
    double seconds = 0.0;  // wall time
  };

  GameSession();
  ~GameSession();
  GameSession(const GameSession&) = delete;
  GameSession& operator=(const GameSession&) = delete;

  // Runs the game to its end with the script; `options` are the game's own
  // (--offscreen by default). A run still going after `timeoutSeconds` is killed.
  Outcome run(const std::string& script, std::vector<std::string> options = {"--offscreen"},
              double timeoutSeconds = 240);
  // The same, but the game goes on while the caller watches it.
  void start(const std::string& script, std::vector<std::string> options = {"--offscreen"});
  // True when `text` appeared in the running game's log within the time.
  bool waitForLog(const std::string& text, double timeoutSeconds = 60) const;
  void sendSignal(int signal) const;
  Outcome finish(double timeoutSeconds = 60);
  // Another start of the game on the same data folder, with these options only,
  // while the one above may still run; waits for its end.
  Outcome runBeside(std::vector<std::string> options, double timeoutSeconds = 60) const;
  // What that other start printed on its standard output and error.
  std::string outputBeside() const;

  // The game's folder in the data folder: saves, log, pictures.
  std::filesystem::path data() const;
  // The log of the latest start (the game keeps one earlier log beside it).
  std::string log() const;
  // What the game printed on its standard output and error, latest start.
  std::string output() const;
  // The picture a SHOT step wrote; throws when there is none.
  engine::Image picture(const std::string& name) const;
  // The one account's save, read back with the game's own reader; none when the
  // account has not saved yet.
  std::optional<UserData> save() const;
  // Before a start, as if the game had been played already: the device's current
  // account (its object id is given back), and that account's save changed by `edit`
  // from a fresh one, written by the game's own writer.
  std::string signInAs(const std::string& nickname) const;
  void writeSave(const std::string& account, const std::function<void(UserData&)>& edit) const;
  // The save files as bytes, by file name (save, backup, leftovers of a write).
  std::vector<std::pair<std::string, std::string>> saveFiles() const;

  // Every "[error]" line of the latest log.
  std::vector<std::string> logErrors() const;
  // The value logged by a TEXT step for that object, the latest one.
  std::optional<std::string> loggedText(const std::string& objectName) const;
  // Every value logged by TEXT steps for that object, in order.
  std::vector<std::string> loggedTexts(const std::string& objectName) const;
  // Settings of the data folder's own settings.json, over the shipped ones.
  void writeSettings(const std::string& json) const;

 private:
  // The game started with these options in the session's data folder, its output
  // to that file of the session's folder.
  pid_t spawn(std::vector<std::string> options, const std::string& outputName) const;
  static Outcome waitFor(pid_t pid, double startedAt, double timeoutSeconds);

  std::filesystem::path root_;
  pid_t pid_ = -1;
  double startedAt_ = 0.0;
  int starts_ = 0;
  std::uintmax_t logStart_ = 0;  // where the latest start's lines begin in game.log
};
