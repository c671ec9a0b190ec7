/*
 * Fades the radial blur of the volume beside it, following the "Quick" flag of the hero's
 * animator, which it reads afresh on each update; with no hero the goal is 0 and the blur fades
 * away.
 */
#include "game/race/DashRadialBlur.h"

#include "engine/assets/Fields.h"
#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/math/MathUtil.h"
#include "game/flow/SenceManger.h"

void DashRadialBlur::serialize(engine::Fields& fields) {
  fields.field("fadeSeconds", fadeSeconds);
  fields.field("strength", strength);
}

void DashRadialBlur::awake() {
  _volume = gameObject().getComponent<engine::Volume>();
}

void DashRadialBlur::update() {
  engine::Volume* volume = _volume.get();
  if (!volume)
    return;
  engine::Animator* hero = SenceManger::Instance().PlayerAnimator.get();
  const float goal = hero && hero->getBool("Quick") ? 1.0f : 0.0f;
  // Game time: a paused dash keeps its blur and goes on with the run.
  const float step = fadeSeconds > 0.0f ? engine::Time::deltaTime() / fadeSeconds : 1.0f;
  // With fadeSeconds 0.15, a frame of 0.03 s moves the weight by 0.2, so a full fade takes five
  // frames; zero or less switches in one.
  _weight = engine::moveTowards(_weight, goal, step);
  volume->radialBlur = _weight > 0.0f;
  volume->radialBlurStrength = strength;
  volume->weight = _weight;
}
