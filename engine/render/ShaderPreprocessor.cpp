/*
 * Builds the text of one stage by writing the version line and the defines, then expanding the
 * file line by line into the same stream. Each include recurses at the place where it stands, so
 * included text keeps its order. One expansion object serves one build, and its record of files
 * already written starts empty for the next stage.
 */
#include "engine/render/ShaderPreprocessor.h"

#include <algorithm>
#include <cctype>
#include <set>
#include <sstream>

#include "engine/assets/Resources.h"

namespace engine {

namespace {

constexpr const char* kFolder = "Shaders/";

// The file named by an include line, or empty when the line is no include.
std::string includedFile(const std::string& line, const std::string& from) {
  // Leading blanks are allowed, but "# include" with a gap is not recognised and stays in the
  // text. Once the directive matches, a missing or empty quoted name is an error, and what follows
  // the closing quote is dropped.
  std::size_t at = line.find_first_not_of(" \t");
  if (at == std::string::npos || line.compare(at, 8, "#include") != 0)
    return {};
  std::size_t open = line.find('"', at + 8);
  std::size_t close = open == std::string::npos ? open : line.find('"', open + 1);
  if (close == std::string::npos || close == open + 1)
    throw ShaderError("shader file \"" + from + "\": an include needs a \"File\" name: " + line);
  return line.substr(open + 1, close - open - 1);
}

// The stack holds the files now being expanded, outermost first, and the set holds every file ever
// begun.
class Expansion {
 public:
  void append(const std::string& file, int depth) {
    if (depth > ShaderPreprocessor::kMaxIncludeDepth) {
      throw ShaderError("shader file \"" + file + "\": includes nest deeper than " +
                        std::to_string(ShaderPreprocessor::kMaxIncludeDepth));
    }
    // This must come before the check of done_: a file still open is in that set too, so a cycle
    // would otherwise be skipped in silence instead of reported.
    for (const auto& open : stack_) {
      if (open == file)
        throw ShaderError("shader file \"" + file + "\" includes itself");
    }
    if (!done_.insert(file).second)
      return;
    std::string text;
    try {
      text = Resources::loadText(kFolder + file);
    } catch (const ResourceError&) {
      std::string by = stack_.empty() ? "" : " (included by \"" + stack_.back() + "\")";
      throw ShaderError("no shader file \"" + file + "\"" + by);
    }
    stack_.push_back(file);
    std::istringstream lines(text);
    std::string line;
    // Each line is written with its own line end, so a file whose last line lacks one cannot run
    // into the text that follows its include.
    while (std::getline(lines, line)) {
      std::string included = includedFile(line, file);
      if (included.empty())
        out_ << line << '\n';
      else
        append(included, depth + 1);
    }
    stack_.pop_back();
  }
  std::string text() const { return out_.str(); }
  std::ostringstream& out() { return out_; }

 private:
  std::ostringstream out_;
  std::vector<std::string> stack_;
  std::set<std::string> done_;
};

}  // namespace

std::string ShaderPreprocessor::build(const std::string& file,
                                      const std::vector<std::string>& defines) {
  Expansion expansion;
  // GLSL wants the version directive ahead of all other code, so it goes out before the defines.
  expansion.out() << "#version 330 core\n";
  for (const auto& define : defines) {
    if (!isDefine(define))
      throw ShaderError("shader file \"" + file + "\": the define \"" + define +
                        "\" is not NAME or NAME=VALUE");
    // "LIT" becomes "#define LIT 1" and "N=4" becomes "#define N 4".
    std::size_t equals = define.find('=');
    if (equals == std::string::npos)
      expansion.out() << "#define " << define << " 1\n";
    else
      expansion.out() << "#define " << define.substr(0, equals) << ' ' << define.substr(equals + 1)
                      << '\n';
  }
  expansion.append(file, 0);
  return expansion.text();
}

bool ShaderPreprocessor::isIdentifier(const std::string& name) {
  // The cast matters: std::isdigit is undefined for a negative char, which a byte above 127 can
  // be.
  if (name.empty() || std::isdigit(static_cast<unsigned char>(name.front())))
    return false;
  return std::all_of(name.begin(), name.end(), [](char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
  });
}

// The first "=" splits the text and VALUE may not hold another, so "A=B=C" is refused, as is "A="
// with nothing after it.
bool ShaderPreprocessor::isDefine(const std::string& define) {
  std::size_t equals = define.find('=');
  if (equals == std::string::npos)
    return isIdentifier(define);
  std::string value = define.substr(equals + 1);
  return isIdentifier(define.substr(0, equals)) && !value.empty() &&
         std::all_of(value.begin(), value.end(), [](char c) {
           return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                  c == '_' || c == '.' || c == '+' || c == '-';
         });
}

}  // namespace engine
