#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

// The point the Task camera follows: on the line across the rail from the rail point
// toward the rider, `share` of the way, and facing as the rail point does. Leaning
// toward the rider's lane keeps the rider well inside the narrow portrait screen on
// the outer lanes, while the far lane stays in view ahead.
class TaskCameraPivot : public engine::Component {
  ENGINE_COMPONENT(TaskCameraPivot)
 public:
  void serialize(engine::Fields& fields) override;

  engine::Ref<engine::Transform> rail;   // the rail point ("TaskFollow")
  engine::Ref<engine::Transform> rider;  // the player's sword ("WeaponRoot")
  float share = 0.4f;                    // 0 stays on the rail, 1 goes to the rider

 protected:
  // After the frame's moves and before the cameras are placed.
  void lateUpdate() override;
};
