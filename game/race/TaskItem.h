#pragma once

#include "engine/assets/Fields.h"
#include "engine/core/Component.h"

// An item of a Task run on one lane; the race panel collects it on that lane.
class TaskItem : public engine::Component {
  ENGINE_COMPONENT(TaskItem)
 public:
  void serialize(engine::Fields& fields) override { fields.field("IndexLine", IndexLine); }
  int IndexLine = 0;  // 1 to 3 once placed; 0 never matches a lane
};
