#pragma once

#include <map>

#include "game/extras/KEY_STATE.h"
#include "game/foundation/SingletonBase.h"

// One on/off flag per input key id, for the whole process.
class InputStateManger : public SingletonBase<InputStateManger> {
 public:
  // False for a key id that holds no flag.
  bool GetState(int state) const;
  bool GetState(KEY_STATE state) const;
  void SetState(KEY_STATE state, bool value);

  std::map<int, bool> StateMap;
};
