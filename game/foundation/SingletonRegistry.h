#pragma once

#include <vector>

// Remembers how to reset every singleton created so far, so that a test can
// start from an empty process state. The game itself never resets singletons.
class SingletonRegistry {
 public:
  using ResetFunction = void (*)();

  // Called when a singleton comes into being; a class seen before moves to the end,
  // so the list stays in order of (latest) creation.
  static void remember(ResetFunction reset);
  // Resets them in reverse order of creation: a later singleton may use an earlier one.
  static void resetAllForTests();

 private:
  static std::vector<ResetFunction>& resets();
};
