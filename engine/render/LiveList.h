#pragma once

#include <algorithm>
#include <vector>

namespace engine {

// The enabled instances of a component type, in the order they were enabled.
// Components add themselves in onEnable and leave in onDisable, so the renderer
// walks only what is drawn this frame.
template <class T>
class LiveList {
 public:
  static void add(T* item) {
    auto& list = items();
    if (std::find(list.begin(), list.end(), item) == list.end())
      list.push_back(item);
  }
  static void remove(T* item) {
    auto& list = items();
    list.erase(std::remove(list.begin(), list.end(), item), list.end());
  }
  static std::vector<T*>& items() {
    static std::vector<T*> list;
    return list;
  }
};

}  // namespace engine
