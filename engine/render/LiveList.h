#pragma once

#include <algorithm>
#include <unordered_set>
#include <vector>

namespace engine {

// The enabled instances of a component type, in the order they were enabled.
// Components add themselves in onEnable and leave in onDisable, so the renderer
// walks only what is drawn this frame. Adding and leaving are constant time (a run
// enables and destroys 1,750 pick-ups at once); the list closes its gaps when next read.
template <class T>
class LiveList {
 public:
  static void add(T* item) {
    if (state().members.count(item))
      return;
    // A gap may still hold this very item from an earlier leave: close gaps first.
    items();
    state().members.insert(item);
    state().order.push_back(item);
  }
  static void remove(T* item) {
    if (state().members.erase(item) > 0)
      state().gaps = true;
  }
  static std::vector<T*>& items() {
    State& s = state();
    if (s.gaps) {
      s.order.erase(std::remove_if(s.order.begin(), s.order.end(),
                                   [&s](T* item) { return s.members.count(item) == 0; }),
                    s.order.end());
      s.gaps = false;
    }
    return s.order;
  }

 private:
  struct State {
    std::vector<T*> order;
    std::unordered_set<T*> members;
    bool gaps = false;
  };
  static State& state() {
    static State s;
    return s;
  }
};

}  // namespace engine
