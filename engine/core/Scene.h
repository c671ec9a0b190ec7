#pragma once

#include <string>
#include <vector>

namespace engine {

class GameObject;

// A loaded scene: its resource path and its root objects in order.
class Scene {
 public:
  Scene(std::string path, int handle) : path_(std::move(path)), handle_(handle) {}

  const std::string& path() const { return path_; }
  // The last path segment: "Scenes/Map/Demo_Scene_Field" -> "Demo_Scene_Field".
  std::string name() const;
  int handle() const { return handle_; }
  const std::vector<GameObject*>& rootObjects() const { return roots_; }

 private:
  friend class World;
  std::string path_;
  int handle_;
  std::vector<GameObject*> roots_;
};

}  // namespace engine
