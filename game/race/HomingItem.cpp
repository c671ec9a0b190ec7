#include "game/race/HomingItem.h"

#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"

void HomingItem::fixedUpdate() {
  if (!Track)
    return;
  engine::Transform& t = transform();
  float d = engine::Vec3::distance(t.position(), Track->position());
  if (d > kArrivalDistance) {
    t.lookAt(*Track);
    t.setPosition(t.position() + t.forward() * (kSpeed * engine::Time::deltaTime()));
    return;
  }
  Track.reset();
  if (AddCurrencyAction)
    AddCurrencyAction();
  engine::GameObject::destroy(gameObject());
}
