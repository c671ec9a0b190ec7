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

  // `file` is relative to "Shaders/" (includes too). A define is "NAME" (defined
  // as 1) or "NAME=VALUE". Throws ShaderError on a missing file, a file that
  // includes itself, nesting too deep, or a define of another form.
  static std::string build(const std::string& file, const std::vector<std::string>& defines);

  // A name as GLSL spells one: a letter or "_", then letters, digits and "_".
  static bool isIdentifier(const std::string& name);
  // "NAME" or "NAME=VALUE", with VALUE made of letters, digits and "_.+-": nothing
  // that could end the define's line and start another directive.
  static bool isDefine(const std::string& define);
};

}  // namespace engine
