#pragma once

#include <filesystem>
#include <sstream>
#include <string>

namespace engine {

// Off, as the minimum level, writes nothing at all (the fuzzers feed errors by design).
enum class LogLevel { Debug = 0, Info = 1, Warning = 2, Error = 3, Off = 4 };

// The debug log: standard error and, once opened, a file in the data folder.
class Log {
 public:
  template <class... Args>
  static void debug(const Args&... args) {
    write(LogLevel::Debug, concat(args...));
  }
  template <class... Args>
  static void info(const Args&... args) {
    write(LogLevel::Info, concat(args...));
  }
  template <class... Args>
  static void warning(const Args&... args) {
    write(LogLevel::Warning, concat(args...));
  }
  template <class... Args>
  static void error(const Args&... args) {
    write(LogLevel::Error, concat(args...));
  }

  static void write(LogLevel level, const std::string& text);
  static void setMinimumLevel(LogLevel level);
  static void openFile(const std::filesystem::path& path);
  static void closeFile();
  // Tests read what was logged.
  static void setCapture(std::string* sink);

 private:
  template <class... Args>
  static std::string concat(const Args&... args) {
    std::ostringstream out;
    (out << ... << args);
    return out.str();
  }
};

}  // namespace engine
