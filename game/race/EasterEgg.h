#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

class BattlePanel;

// A bonus object that bursts into 100 spirit stones when hit: ten chains side by
// side, each throwing one stone upwards at a time; every stone then homes to the
// player's sword and credits the run as an ordinary stone.
class EasterEgg : public engine::Component {
  ENGINE_COMPONENT(EasterEgg)
 public:
  engine::Ref<engine::Transform> Track;  // declared, never used
  engine::Callback<> AddCurrencyAction;  // declared, never used
  bool IsKill = false;                   // the burst has begun

  void OnBeingHit(BattlePanel& battlePanel);

  static constexpr int kStones = 100;
  static constexpr int kChains = 10;

 private:
  void CreateStoneItem();

  int _createCount = 0;
  engine::Ref<BattlePanel> _battlePanel;
};
