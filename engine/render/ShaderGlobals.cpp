#include "engine/render/ShaderGlobals.h"

#include <map>
#include <stdexcept>
#include <unordered_map>
#include <vector>

namespace engine {

namespace {

std::vector<std::string>& names() {
  static std::vector<std::string> list;
  return list;
}

std::map<std::string, int>& ids() {
  static std::map<std::string, int> map;
  return map;
}

template <class T>
std::unordered_map<std::string, T>& values() {
  static std::unordered_map<std::string, T> map;
  return map;
}

template <class T>
const T* find(const std::string& name) {
  const auto& map = values<T>();
  auto it = map.find(name);
  return it == map.end() ? nullptr : &it->second;
}

}  // namespace

int ShaderGlobals::propertyToId(const std::string& name) {
  auto [it, added] = ids().try_emplace(name, static_cast<int>(names().size()));
  if (added)
    names().push_back(name);
  return it->second;
}

const std::string& ShaderGlobals::nameOf(int id) {
  if (id < 0 || id >= static_cast<int>(names().size()))
    throw std::out_of_range("no shader property with id " + std::to_string(id));
  return names()[static_cast<std::size_t>(id)];
}

void ShaderGlobals::setTexture(const std::string& name, const RenderTexture* texture) {
  values<Texture>()[name] = {texture, false};
}

void ShaderGlobals::setDepthTexture(const std::string& name, const RenderTexture* texture) {
  values<Texture>()[name] = {texture, true};
}

const RenderTexture* ShaderGlobals::texture(const std::string& name) {
  const Texture* t = find<Texture>(name);
  return t && !t->depth ? t->target : nullptr;
}

const ShaderGlobals::Texture* ShaderGlobals::findTexture(const std::string& name) {
  return find<Texture>(name);
}

void ShaderGlobals::setFloat(const std::string& name, float value) {
  values<float>()[name] = value;
}

const float* ShaderGlobals::findFloat(const std::string& name) {
  return find<float>(name);
}

void ShaderGlobals::setVector(const std::string& name, Vec4 value) {
  values<Vec4>()[name] = value;
}

const Vec4* ShaderGlobals::findVector(const std::string& name) {
  return find<Vec4>(name);
}

void ShaderGlobals::setMatrix(const std::string& name, const Mat4& value) {
  values<Mat4>()[name] = value;
}

const Mat4* ShaderGlobals::findMatrix(const std::string& name) {
  return find<Mat4>(name);
}

void ShaderGlobals::clear() {
  values<Texture>().clear();
  values<float>().clear();
  values<Vec4>().clear();
  values<Mat4>().clear();
}

}  // namespace engine
