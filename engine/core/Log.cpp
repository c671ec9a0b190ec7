/*
 * Each message that passes the minimum level becomes one time-stamped line, sent to the capture
 * string if set, to standard error, and to the file if open. One mutex guards the level, the file
 * and the capture pointer, so settings may change while other threads log. The file is flushed
 * after each line.
 */
#include "engine/core/Log.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <iostream>
#include <mutex>

namespace engine {

namespace {

struct LogState {
  std::mutex mutex;
  LogLevel minimum = LogLevel::Info;
  std::ofstream file;
  std::string* capture = nullptr;
};

LogState& state() {
  static LogState s;
  return s;
}

const char* levelName(LogLevel level) {
  switch (level) {
    case LogLevel::Debug:
      return "debug";
    case LogLevel::Info:
      return "info";
    case LogLevel::Warning:
      return "warning";
    case LogLevel::Error:
      return "error";
    case LogLevel::Off:
      break;
  }
  return "?";
}

std::string timestamp() {
  auto now = std::chrono::system_clock::now();
  std::time_t t = std::chrono::system_clock::to_time_t(now);
  std::tm tm{};
  localtime_r(&t, &tm);
  char buf[32];
  std::strftime(buf, sizeof buf, "%H:%M:%S", &tm);
  return buf;
}

}  // namespace

void Log::write(LogLevel level, const std::string& text) {
  auto& s = state();
  // The advertising stand-in logs from its own thread.
  std::lock_guard lock(s.mutex);
  // Levels compare by value: with Warning (2) as the minimum, Info (1) is dropped and Error (3) is
  // written.
  if (level < s.minimum)
    return;
  std::string line = timestamp() + " [" + levelName(level) + "] " + text + "\n";
  if (s.capture)
    s.capture->append(line);
  std::cerr << line;
  if (s.file.is_open()) {
    s.file << line;
    s.file.flush();
  }
}

void Log::setMinimumLevel(LogLevel level) {
  std::lock_guard lock(state().mutex);
  state().minimum = level;
}

void Log::openFile(const std::filesystem::path& path) {
  std::lock_guard lock(state().mutex);
  // Closed before the rename, or the open stream would go on writing to the renamed file.
  state().file.close();
  // One earlier log is kept beside the current one, so the file cannot grow for ever.
  constexpr std::uintmax_t kMaxBytes = 1u << 20;
  std::error_code ec;
  // For a missing file file_size sets `ec` and returns the largest value, which passes the size
  // test; `!ec`, read after the call, stops the rename.
  if (std::filesystem::file_size(path, ec) > kMaxBytes && !ec) {
    std::filesystem::path previous = path;
    previous += ".1";
    std::filesystem::rename(path, previous, ec);
  }
  state().file.open(path, std::ios::app);
}

void Log::closeFile() {
  std::lock_guard lock(state().mutex);
  state().file.close();
}

// The sink is not owned: it must stay alive until another sink or null is set.
void Log::setCapture(std::string* sink) {
  std::lock_guard lock(state().mutex);
  state().capture = sink;
}

}  // namespace engine
