/*
 * Keeps the flags under the enum's integer values; reading goes through find, so it adds no
 * entries.
 */
#include "game/extras/InputStateManger.h"

bool InputStateManger::GetState(int state) const {
  auto it = StateMap.find(state);
  return it != StateMap.end() && it->second;
}

bool InputStateManger::GetState(KEY_STATE state) const {
  return GetState(static_cast<int>(state));
}

void InputStateManger::SetState(KEY_STATE state, bool value) {
  StateMap[static_cast<int>(state)] = value;
}
