#include "engine/render/GlProgram.h"

#include <stdexcept>

#include "engine/render/GlApi.h"

namespace engine {

namespace {

GLuint compile(GLenum kind, const char* source, const std::string& label) {
  GLuint shader = gl::CreateShader(kind);
  gl::ShaderSource(shader, 1, &source, nullptr);
  gl::CompileShader(shader);
  GLint ok = 0;
  gl::GetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    char log[2048] = {};
    gl::GetShaderInfoLog(shader, sizeof log, nullptr, log);
    gl::DeleteShader(shader);
    throw std::runtime_error("shader " + label + " does not compile: " + log);
  }
  return shader;
}

}  // namespace

GlProgram::GlProgram(const std::string& label, const char* vertexSource, const char* fragmentSource,
                     const std::vector<std::pair<unsigned, const char*>>& attributes) {
  GLuint vs = compile(GL_VERTEX_SHADER, vertexSource, label);
  GLuint fs = 0;
  try {
    fs = compile(GL_FRAGMENT_SHADER, fragmentSource, label);
  } catch (...) {
    gl::DeleteShader(vs);
    throw;
  }
  id_ = gl::CreateProgram();
  gl::AttachShader(id_, vs);
  gl::AttachShader(id_, fs);
  for (const auto& [location, name] : attributes)
    gl::BindAttribLocation(id_, location, name);
  gl::LinkProgram(id_);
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
}

GlProgram::~GlProgram() {
  gl::DeleteProgram(id_);
}

void GlProgram::use() const {
  gl::UseProgram(id_);
}

int GlProgram::uniform(const std::string& name) {
  auto it = uniforms_.find(name);
  if (it != uniforms_.end())
    return it->second;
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
  gl::UniformMatrix4fv(uniform(name), 1, GL_FALSE, m.m.data());
}

}  // namespace engine
