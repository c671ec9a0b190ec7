#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/Json.h"

namespace engine {

class GameObject;
class Transform;

class ResourceError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Resources by path under the asset folder, as the game names them
// ("Prefabs/Item/StoneItem", "GenerateDatas/json/tbgame_tbhero", "Sound/Login").
class Resources {
 public:
  // The file for a resource path, trying the given endings in order.
  static std::optional<std::filesystem::path> locate(std::string_view path,
                                                     const std::vector<std::string>& endings);
  // The text of "path", "path.json" or "path.txt"; throws ResourceError naming the path.
  static std::string loadText(std::string_view path);
  static bool exists(std::string_view path);
  // A template's description, parsed once and kept.
  static Json loadPrefab(std::string_view path);
  static void clearCache();

  // A new object tree from a template (its hooks run before this returns).
  static GameObject& instantiate(std::string_view prefabPath, Transform* parent = nullptr);
  static GameObject& instantiateDescription(const Json& description, Transform* parent = nullptr,
                                            std::string_view source = "object description");
  // A copy of a live object tree, with references inside it pointing into the copy.
  static GameObject& instantiate(GameObject& original, Transform* parent = nullptr);

  // A scene file: { "objects": [ ... ] }. Reading throws when it is missing or damaged;
  // building creates its objects in the active scene.
  static Json loadSceneDescription(std::string_view scenePath);
  static void buildScene(const Json& description, std::string_view scenePath);
};

}  // namespace engine
