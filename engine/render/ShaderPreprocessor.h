#pragma once

#include <stdexcept>
#include <string>
#include <vector>

namespace engine {

// A shader description or source file that cannot be used; the message names the file.
class ShaderError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The text of one shader stage from the files under "Shaders/": the version line,
// the defines, then the file with each `#include "File.glsl"` line replaced by
// that file's text. A file is included once per stage, however often it is named.
class ShaderPreprocessor {
 public:
  // Deeper nesting than this is taken for a mistake.
  static constexpr int kMaxIncludeDepth = 16;

  // `file` is relative to "Shaders/" (includes too). Throws ShaderError on a
  // missing file, a file that includes itself, or nesting too deep.
  static std::string build(const std::string& file, const std::vector<std::string>& defines);
};

}  // namespace engine
