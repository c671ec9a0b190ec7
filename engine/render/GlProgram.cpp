/*
 * Turns a vertex and a fragment source into one linked GL program and then answers for its
 * uniforms by name. The constructor compiles, links and lists the material properties, throwing if
 * compiling or linking fails, so an object that exists has a linked program. The property scan and
 * uniform() share one cache of locations, which the set() overloads go through. GL writes a
 * uniform into the program in use, so use() has to come before set().
 */
#include "engine/render/GlProgram.h"

#include <algorithm>
#include <stdexcept>

#include "engine/render/GlApi.h"

namespace engine {

namespace {

// The log is read before the shader object is deleted, because the deletion takes the log with it.
// The buffer is zeroed, so the message ends cleanly even when the driver writes nothing.
GLuint compile(GLenum kind, const std::string& source, const std::string& label) {
  GLuint shader = gl::CreateShader(kind);
  const char* text = source.c_str();
  gl::ShaderSource(shader, 1, &text, nullptr);
  gl::CompileShader(shader);
  GLint ok = 0;
  gl::GetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    char log[2048] = {};
    gl::GetShaderInfoLog(shader, sizeof log, nullptr, log);
    gl::DeleteShader(shader);
    const char* stage = kind == GL_VERTEX_SHADER ? "vertex" : "fragment";
    throw std::runtime_error("shader " + label + " (" + stage + ") does not compile: " + log);
  }
  return shader;
}

// Booleans count as Int because glUniform1i sets both. A type without a case, such as an integer
// vector, becomes Other.
GlProgram::Type typeOf(GLenum type) {
  switch (type) {
    case GL_FLOAT:
      return GlProgram::Type::Float;
    case GL_INT:
    case GL_BOOL:
      return GlProgram::Type::Int;
    case GL_FLOAT_VEC2:
      return GlProgram::Type::Vec2;
    case GL_FLOAT_VEC3:
      return GlProgram::Type::Vec3;
    case GL_FLOAT_VEC4:
      return GlProgram::Type::Vec4;
    case GL_FLOAT_MAT4:
      return GlProgram::Type::Mat4;
    case GL_SAMPLER_2D:
      return GlProgram::Type::Sampler2D;
    case GL_SAMPLER_3D:
      return GlProgram::Type::Sampler3D;
    default:
      return GlProgram::Type::Other;
  }
}

// The strict comparison refuses text that is nothing but the suffix: "_ST" alone stays a plain
// property instead of deriving from a texture with no name.
bool endsWith(const std::string& text, const std::string& end) {
  return text.size() > end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

bool isSampler(GlProgram::Type t) {
  return t == GlProgram::Type::Sampler2D || t == GlProgram::Type::Sampler3D;
}

}  // namespace

GlProgram::GlProgram(const std::string& label, const std::string& vertexSource,
                     const std::string& fragmentSource) {
  GLuint vs = compile(GL_VERTEX_SHADER, vertexSource, label);
  GLuint fs = 0;
  // A constructor that throws never runs its destructor, so the finished vertex shader has to be
  // released here.
  try {
    fs = compile(GL_FRAGMENT_SHADER, fragmentSource, label);
  } catch (...) {
    gl::DeleteShader(vs);
    throw;
  }
  id_ = gl::CreateProgram();
  gl::AttachShader(id_, vs);
  gl::AttachShader(id_, fs);
  gl::LinkProgram(id_);
  // Deleting an attached shader only marks it; GL frees it once the program goes.
  gl::DeleteShader(vs);
  gl::DeleteShader(fs);
  GLint ok = 0;
  gl::GetProgramiv(id_, GL_LINK_STATUS, &ok);
  if (!ok) {
    char log[2048] = {};
    gl::GetProgramInfoLog(id_, sizeof log, nullptr, log);
    gl::DeleteProgram(id_);
    throw std::runtime_error("shader " + label + " does not link: " + log);
  }
  findProperties();
}

GlProgram::~GlProgram() {
  gl::DeleteProgram(id_);
}

// Expects a linked program, and leaves it in use.
void GlProgram::findProperties() {
  GLint count = 0;
  gl::GetProgramiv(id_, GL_ACTIVE_UNIFORMS, &count);
  std::vector<Property> found;
  for (GLint i = 0; i < count; ++i) {
    char name[256] = {};
    GLsizei length = 0;
    GLint size = 0;
    GLenum type = 0;
    gl::GetActiveUniform(id_, static_cast<GLuint>(i), sizeof name, &length, &size, &type, name);
    if (name[0] != '_')
      continue;
    Property p;
    p.name = name;
    p.location = gl::GetUniformLocation(id_, name);
    p.type = typeOf(type);
    // Cuts the suffix off to find the texture: "_MainTex_ST" has 11 characters, less 3 leaves
    // "_MainTex".
    if (p.type == Type::Vec4 && endsWith(p.name, "_ST")) {
      p.derived = Derived::ScaleOffset;
      p.texture = p.name.substr(0, p.name.size() - 3);
    } else if (p.type == Type::Vec4 && endsWith(p.name, "_TexelSize")) {
      p.derived = Derived::TexelSize;
      p.texture = p.name.substr(0, p.name.size() - 10);
    }
    uniforms_[p.name] = p.location;
    found.push_back(std::move(p));
  }
  std::stable_partition(found.begin(), found.end(),
                        [](const Property& p) { return isSampler(p.type); });
  // The sampler units below are written with glUniform1i, which needs this program current.
  use();
  int unit = 0;
  for (Property& p : found) {
    if (isSampler(p.type)) {
      // Units are stored in the program, so assigning them once is enough; two samplers get 0 and
      // 1.
      p.unit = unit++;
      gl::Uniform1i(p.location, p.unit);
    }
  }
  properties_ = std::move(found);
}

void GlProgram::use() const {
  gl::UseProgram(id_);
}

int GlProgram::uniform(const std::string& name) {
  auto it = uniforms_.find(name);
  if (it != uniforms_.end())
    return it->second;
  // A name the program lacks gives -1, which is cached too; GL ignores writes to location -1, so
  // setting an unused uniform does nothing.
  int location = gl::GetUniformLocation(id_, name.c_str());
  uniforms_[name] = location;
  return location;
}

void GlProgram::set(const std::string& name, int value) {
  gl::Uniform1i(uniform(name), value);
}

void GlProgram::set(const std::string& name, float value) {
  gl::Uniform1f(uniform(name), value);
}

void GlProgram::set(const std::string& name, float x, float y) {
  gl::Uniform2f(uniform(name), x, y);
}

void GlProgram::set(const std::string& name, Vec3 v) {
  gl::Uniform3f(uniform(name), v.x, v.y, v.z);
}

void GlProgram::set(const std::string& name, Color c) {
  gl::Uniform4f(uniform(name), c.r, c.g, c.b, c.a);
}

void GlProgram::set(const std::string& name, float x, float y, float z, float w) {
  gl::Uniform4f(uniform(name), x, y, z, w);
}

void GlProgram::set(const std::string& name, const Mat4& m) {
  // GL_FALSE means no transposing: GL reads the sixteen floats column by column.
  gl::UniformMatrix4fv(uniform(name), 1, GL_FALSE, m.m.data());
}

}  // namespace engine
