#pragma once

#include <string>
#include <vector>

#include "engine/assets/JsonFieldReader.h"
#include "engine/json/Json.h"

namespace engine {

class World;
class GameObject;
class Transform;

// Creates objects from their JSON description (a template or a scene's objects):
//   { "name", "tag", "layer", "active", "position", "rotation" (Euler), "scale",
//     "prefab": "Prefabs/..." (start from that template), "components": [ { "type", fields } ],
//     "children": [ ... ] }
// References between the new objects are paths: "." the first root, "Child/Grand" below
// it, "Root/Child" from a root of a scene, "@0/2" by child indices, "#3" an outside object.
class ObjectBuilder {
 public:
  ObjectBuilder(World& world, std::string source, std::vector<GameObject*> external = {});

  GameObject& build(const Json& node, Transform* parent);
  // Resolves the references; call once every root is built.
  void finish();
  const std::vector<GameObject*>& roots() const { return roots_; }

 private:
  GameObject& buildNode(const Json& node, Transform* parent, int depth, int includes);
  GameObject* resolve(const Json& path) const;
  [[noreturn]] void fail(const std::string& what) const;

  World& world_;
  std::string source_;
  std::vector<GameObject*> external_;
  std::vector<GameObject*> roots_;
  std::vector<JsonFieldReader::PendingRef> refs_;
};

}  // namespace engine
