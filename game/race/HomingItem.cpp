#include "game/race/HomingItem.h"

#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"

HomingItem::TrackRef& HomingItem::TrackRef::operator=(engine::Ref<engine::Transform> track) {
  track_ = std::move(track);
  item_.setHooksIdle(engine::hooks::kFixedUpdate, !track_);
  return *this;
}

void HomingItem::TrackRef::reset() {
  track_.reset();
  item_.setHooksIdle(engine::hooks::kFixedUpdate, true);
}

HomingItem::HomingItem() {
  setHooksIdle(engine::hooks::kFixedUpdate, true);
}

void HomingItem::fixedUpdate() {
  if (!Track) {
    // Its track is gone: nothing to fly to until it is given another.
    setHooksIdle(engine::hooks::kFixedUpdate, true);
    return;
  }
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
