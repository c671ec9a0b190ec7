/*
 * Finds asset files, parses them and builds objects from them. Text, templates and scenes are all
 * located through locate, and templates stay parsed in a cache shared by the whole process. Single
 * trees go through buildTree, while buildScene runs one builder over many roots; both keep the
 * world's beginBuild and endBuild paired, also when an exception passes through.
 */
#include "engine/assets/Resources.h"

#include <fstream>
#include <map>
#include <sstream>

#include "engine/assets/ObjectBuilder.h"
#include "engine/assets/ObjectWriter.h"
#include "engine/core/Paths.h"
#include "engine/core/World.h"

namespace engine {

namespace {

std::map<std::string, Json, std::less<>>& prefabCache() {
  static std::map<std::string, Json, std::less<>> cache;
  return cache;
}

bool safeRelative(std::string_view path) {
  // Resource paths come from data files; keep them inside the asset folder.
  std::filesystem::path p(path);
  if (p.is_absolute())
    return false;
  // Whole parts are compared, so "Sound/a..b" passes, while "Sound/../x" is refused although it
  // would stay inside the folder.
  for (const auto& part : p) {
    if (part == "..")
      return false;
  }
  return true;
}

Json parseResource(std::string_view path) {
  std::string text = Resources::loadText(path);
  try {
    return Json::parse(text);
  } catch (const JsonError& e) {
    throw ResourceError("resource \"" + std::string(path) + "\" is not valid JSON: " + e.what());
  }
}

GameObject& buildTree(const Json& description, Transform* parent, std::string_view source,
                      std::vector<GameObject*> external) {
  World& world = World::current();
  world.beginBuild();
  ObjectBuilder builder(world, std::string(source), std::move(external));
  GameObject* root = nullptr;
  try {
    root = &builder.build(description, parent);
    builder.finish();
  } catch (...) {
    // root is set only if build succeeded, so this covers a failure in finish. When build itself
    // throws, buildNode has already destroyed what it made.
    if (root)
      world.destroy(*root);
    world.endBuild();
    throw;
  }
  world.endBuild();
  return *root;
}

}  // namespace

std::optional<std::filesystem::path> Resources::locate(std::string_view path,
                                                       const std::vector<std::string>& endings) {
  if (!safeRelative(path))
    return std::nullopt;
  std::error_code ec;
  std::vector<std::filesystem::path> roots = Paths::assetOverlays();
  roots.push_back(Paths::assets());
  // Folders come before endings: with the endings of loadText, X.txt in an overlay wins over
  // X.json in the main asset folder.
  for (const auto& root : roots) {
    std::filesystem::path base = root / std::filesystem::path(path);
    for (const auto& ending : endings) {
      std::filesystem::path candidate = base;
      // Appends to the file name without a separator and keeps any extension already there: "a.b"
      // with ".json" becomes "a.b.json".
      candidate += ending;
      // The error code overload does not throw, so a candidate that cannot be examined is passed
      // over like a missing one.
      if (std::filesystem::is_regular_file(candidate, ec))
        return candidate;
    }
  }
  return std::nullopt;
}

std::string Resources::loadText(std::string_view path) {
  auto file = locate(path, {"", ".json", ".txt"});
  if (!file)
    throw ResourceError("no resource at \"" + std::string(path) + "\"");
  std::ifstream in(*file, std::ios::binary);
  if (!in)
    throw ResourceError("cannot read resource \"" + std::string(path) + "\"");
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

bool Resources::exists(std::string_view path) {
  return locate(path, {"", ".json", ".txt"}).has_value();
}

Json Resources::loadPrefab(std::string_view path) {
  auto& cache = prefabCache();
  auto it = cache.find(path);
  if (it != cache.end())
    return it->second;
  Json parsed = parseResource(path);
  if (!parsed.isObject()) {
    throw ResourceError("template \"" + std::string(path) + "\" must be one JSON object");
  }
  // Reached only by a valid template; after a failure the next call reads the file again.
  cache.emplace(std::string(path), parsed);
  return parsed;
}

void Resources::clearCache() {
  prefabCache().clear();
}

GameObject& Resources::instantiate(std::string_view prefabPath, Transform* parent) {
  return buildTree(loadPrefab(prefabPath), parent, prefabPath, {});
}

GameObject& Resources::instantiateDescription(const Json& description, Transform* parent,
                                              std::string_view source) {
  return buildTree(description, parent, source, {});
}

GameObject& Resources::instantiate(GameObject& original, Transform* parent) {
  ObjectWriter writer(original);
  // Has to run before writer.external() is read, since describing is what fills that list.
  Json description = writer.describe();
  return buildTree(description, parent, "copy of \"" + original.name() + "\"", writer.external());
}

Json Resources::loadSceneDescription(std::string_view scenePath) {
  Json scene = parseResource(scenePath);
  if (!scene["objects"].isArray()) {
    throw ResourceError("scene \"" + std::string(scenePath) + "\" has no \"objects\" array");
  }
  return scene;
}

void Resources::buildScene(const Json& description, std::string_view scenePath) {
  Json objects = description["objects"];
  World& world = World::current();
  world.beginBuild();
  ObjectBuilder builder(world, std::string(scenePath));
  try {
    for (std::size_t i = 0; i < objects.size(); ++i)
      builder.build(objects.at(i), nullptr);
    // Runs after all roots exist, so an object may refer to a root that comes later in the file.
    builder.finish();
  } catch (...) {
    world.endBuild();
    throw;
  }
  world.endBuild();
}

}  // namespace engine
