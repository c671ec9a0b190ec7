#pragma once

// Engine-private: one linked GLSL program and its uniform locations.
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Mat4.h"
#include "engine/math/Vec3.h"

namespace engine {

class GlProgram {
 public:
  // Attribute locations are bound by name before linking. Throws
  // std::runtime_error with the compiler's log when the sources do not build.
  GlProgram(const std::string& label, const char* vertexSource, const char* fragmentSource,
            const std::vector<std::pair<unsigned, const char*>>& attributes);
  ~GlProgram();
  GlProgram(const GlProgram&) = delete;
  GlProgram& operator=(const GlProgram&) = delete;

  void use() const;
  int uniform(const std::string& name);
  void set(const std::string& name, int value);
  void set(const std::string& name, float value);
  void set(const std::string& name, float x, float y);
  void set(const std::string& name, Vec3 value);
  void set(const std::string& name, Color value);
  void set(const std::string& name, float x, float y, float z, float w);
  void set(const std::string& name, const Mat4& value);

 private:
  unsigned id_ = 0;
  std::map<std::string, int> uniforms_;
};

}  // namespace engine
