#include "game/race/TaskCameraPivot.h"

#include "engine/assets/Fields.h"

using engine::Vec3;

void TaskCameraPivot::serialize(engine::Fields& fields) {
  fields.field("rail", rail);
  fields.field("rider", rider);
  fields.field("share", share);
}

void TaskCameraPivot::lateUpdate() {
  if (!rail || !rider)
    return;
  const Vec3 from = rail->position();
  // Across the rail only: the rider's height and place along it are the rail point's.
  const Vec3 across = rider->position() - from;
  transform().setPositionAndRotation(from + Vec3{across.x, 0.0f, across.z} * share,
                                     rail->rotation());
}
