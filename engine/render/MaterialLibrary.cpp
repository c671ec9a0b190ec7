/*
 * Loads material descriptions through Resources and caches the resulting objects by path, so that
 * repeated loads share one instance until clear().
 */
#include "engine/render/MaterialLibrary.h"

#include <map>

#include "engine/assets/Resources.h"
#include "engine/render/Material.h"

namespace engine {

namespace {

std::map<std::string, std::shared_ptr<Material>>& cache() {
  static std::map<std::string, std::shared_ptr<Material>> map;
  return map;
}

}  // namespace

std::shared_ptr<Material> MaterialLibrary::load(const std::string& path) {
  auto it = cache().find(path);
  if (it != cache().end())
    return it->second;
  Json description;
  try {
    description = Json::parse(Resources::loadText(path));
  } catch (const JsonError& e) {
    // Rethrown as ResourceError so that callers get the path along with the parser's message.
    throw ResourceError("material \"" + path + "\" is not valid JSON: " + e.what());
  }
  if (!description.isObject())
    throw ResourceError("material \"" + path + "\" must be one JSON object");
  auto material = Material::fromJson(description);
  material->setAssetPath(path);
  // Stored last: a load that throws leaves no entry, and the next call tries again.
  cache()[path] = material;
  return material;
}

void MaterialLibrary::clear() {
  // Materials still held elsewhere live on, but a later load of the same path makes a separate
  // instance.
  cache().clear();
}

}  // namespace engine
