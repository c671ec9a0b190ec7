#pragma once

// Engine-private: one linked GLSL program, its uniform locations and the
// material properties (uniforms named "_...") it reads.
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Mat4.h"
#include "engine/math/Vec3.h"

namespace engine {

class GlProgram {
 public:
  enum class Type { Float, Int, Vec2, Vec3, Vec4, Mat4, Sampler2D, Sampler3D, Other };
  // What fills a property: its own value, or the scale and offset or the texel
  // size of the texture property `texture`.
  enum class Derived { None, ScaleOffset, TexelSize };
  struct Property {
    std::string name;
    int location = -1;
    Type type = Type::Other;
    int unit = -1;  // texture unit of a sampler
    Derived derived = Derived::None;
    std::string texture;
  };

  // Vertex inputs take the locations their `layout` qualifiers give. Throws
  // std::runtime_error with the compiler's log when the sources do not build.
  GlProgram(const std::string& label, const std::string& vertexSource,
            const std::string& fragmentSource);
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

  // Samplers first, each with its own texture unit from 0.
  const std::vector<Property>& properties() const { return properties_; }

 private:
  void findProperties();

  unsigned id_ = 0;
  std::unordered_map<std::string, int> uniforms_;
  std::vector<Property> properties_;
};

}  // namespace engine
