#pragma once

#include <vector>

#include "engine/json/Json.h"

namespace engine {

class GameObject;

// Describes a live object tree in the builder's format, so that it can be copied.
// References inside the tree become index paths; references outside it are listed
// in `external` and written as "#n".
class ObjectWriter {
 public:
  explicit ObjectWriter(GameObject& root) : root_(root) {}
  Json describe();
  const std::vector<GameObject*>& external() const { return external_; }

 private:
  Json describeNode(GameObject& object);
  std::string pathOf(GameObject* target);

  GameObject& root_;
  std::vector<GameObject*> external_;
};

}  // namespace engine
