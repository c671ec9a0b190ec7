/*
 * Holds two independent stores in function-local statics, each built on first use. One numbers
 * property names: an id is the name's index in a list, and a map leads back from name to id. The
 * other binds values by name in a separate map for each value type, so a float and a matrix can be
 * bound under one name at once.
 */
#include "engine/render/ShaderGlobals.h"

#include <map>
#include <stdexcept>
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
std::map<std::string, T, std::less<>>& values() {
  static std::map<std::string, T, std::less<>> map;
  return map;
}

template <class T>
void set(std::string_view name, const T& value) {
  auto& map = values<T>();
  if (auto it = map.find(name); it != map.end())
    it->second = value;
  else
    map.emplace(std::string(name), value);
}

// The pointer leads to a map node, so it survives later bindings of other names and shows the new
// value when its own name is set again. Clearing the values ends it.
template <class T>
const T* find(std::string_view name) {
  const auto& map = values<T>();
  auto it = map.find(name);
  return it == map.end() ? nullptr : &it->second;
}

}  // namespace

int ShaderGlobals::propertyToId(const std::string& name) {
  // The list's current length is the next id: the first name gets 0, the second 1. A known name
  // keeps its id, and a new one must be appended right here, or ids and indexes drift apart.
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

void ShaderGlobals::setTexture(std::string_view name, const RenderTexture* texture) {
  // Colour and depth bindings share one map, so the later of the two under a name replaces the
  // earlier.
  set<Texture>(name, {texture, false});
}

void ShaderGlobals::setDepthTexture(std::string_view name, const RenderTexture* texture) {
  set<Texture>(name, {texture, true});
}

const RenderTexture* ShaderGlobals::texture(std::string_view name) {
  const Texture* t = find<Texture>(name);
  return t && !t->depth ? t->target : nullptr;
}

const ShaderGlobals::Texture* ShaderGlobals::findTexture(std::string_view name) {
  return find<Texture>(name);
}

void ShaderGlobals::setFloat(std::string_view name, float value) {
  set<float>(name, value);
}

const float* ShaderGlobals::findFloat(std::string_view name) {
  return find<float>(name);
}

void ShaderGlobals::setVector(std::string_view name, Vec4 value) {
  set<Vec4>(name, value);
}

const Vec4* ShaderGlobals::findVector(std::string_view name) {
  return find<Vec4>(name);
}

void ShaderGlobals::setMatrix(std::string_view name, const Mat4& value) {
  set<Mat4>(name, value);
}

const Mat4* ShaderGlobals::findMatrix(std::string_view name) {
  return find<Mat4>(name);
}

void ShaderGlobals::clear() {
  values<Texture>().clear();
  values<float>().clear();
  values<Vec4>().clear();
  values<Mat4>().clear();
}

}  // namespace engine
