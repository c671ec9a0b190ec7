#include "game/foundation/SingletonRegistry.h"

#include <algorithm>

std::vector<SingletonRegistry::ResetFunction>& SingletonRegistry::resets() {
  static std::vector<ResetFunction> list;
  return list;
}

void SingletonRegistry::remember(ResetFunction reset) {
  auto& list = resets();
  list.erase(std::remove(list.begin(), list.end(), reset), list.end());
  list.push_back(reset);
}

void SingletonRegistry::resetAllForTests() {
  auto& list = resets();
  // A reset may destroy an object whose destructor touches another singleton; take
  // each entry off the list before calling it so that the list stays consistent.
  while (!list.empty()) {
    ResetFunction reset = list.back();
    list.pop_back();
    reset();
  }
}
