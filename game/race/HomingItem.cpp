/*
 * Flies an item to its Track one fixed step at a time, then credits and destroys it. The per-step
 * hook is off until HomeTo, and goes off again if the track vanishes in flight.
 */
#include "game/race/HomingItem.h"

#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"

HomingItem::HomingItem() {
  setHooksIdle(engine::hooks::kFixedUpdate, true);
}

void HomingItem::HomeTo(engine::Transform& track) {
  Track = track;
  setHooksIdle(engine::hooks::kFixedUpdate, false);
}

void HomingItem::fixedUpdate() {
  if (!Track) {
    // Its track is gone: nothing to fly to until it is given another.
    setHooksIdle(engine::hooks::kFixedUpdate, true);
    return;
  }
  engine::Transform& t = transform();
  float d = engine::Vec3::distance(t.position(), Track->position());
  // A step of 0.02 s covers 0.6 units, less than the 1.0 across the arrival sphere, so a resting
  // track is not jumped over.
  if (d > kArrivalDistance) {
    t.lookAt(*Track);
    t.setPosition(t.position() + t.forward() * (kSpeed * engine::Time::deltaTime()));
    return;
  }
  // Cleared before the credit, so a further step before the object is gone finds no track and
  // cannot credit twice.
  Track.reset();
  if (AddCurrencyAction)
    AddCurrencyAction();
  engine::GameObject::destroy(gameObject());
}
