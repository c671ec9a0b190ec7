/*
 * Scaling by the frame's delta keeps the speed independent of frame rate.
 */
#include "game/effects/roution.h"

#include "engine/core/Clock.h"
#include "engine/core/Transform.h"

void roution::update() {
  transform().rotate({0, kDegreesPerSecond * engine::Time::deltaTime(), 0});
}
