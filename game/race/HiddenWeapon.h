#pragma once

#include "engine/assets/Fields.h"
#include "engine/core/Component.h"

// A hazard of a Task run on one lane; the race panel kills a rider on that lane.
class HiddenWeapon : public engine::Component {
  ENGINE_COMPONENT(HiddenWeapon)
 public:
  void serialize(engine::Fields& fields) override { fields.field("IndexLine", IndexLine); }
  int IndexLine = 0;  // 1 to 3 once placed; 0 never matches a lane
};
