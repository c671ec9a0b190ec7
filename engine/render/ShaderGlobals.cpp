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

std::map<std::string, const RenderTexture*, std::less<>>& textures() {
  static std::map<std::string, const RenderTexture*, std::less<>> map;
  return map;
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

void ShaderGlobals::setTexture(std::string_view name, const RenderTexture* texture) {
  auto& map = textures();
  if (auto it = map.find(name); it != map.end())
    it->second = texture;
  else
    map.emplace(std::string(name), texture);
}

const RenderTexture* ShaderGlobals::texture(const std::string& name) {
  auto it = textures().find(name);
  return it == textures().end() ? nullptr : it->second;
}

void ShaderGlobals::clear() {
  textures().clear();
}

}  // namespace engine
