#include "game/extras/EffectMgr1.h"

#include <stdexcept>

#include "engine/assets/Fields.h"
#include "engine/core/GameObject.h"
#include "game/extras/BufferPoolMgr.h"

void EffectMgr1::serialize(engine::Fields& fields) {
  fields.field("offsetPos", offsetPos);
}

void EffectMgr1::awake() {
  _animator = getComponent<engine::Animator>();
}

void EffectMgr1::Init(engine::Vec2 targetPos) {
  transform().setPosition({targetPos.x + offsetPos.x, targetPos.y + offsetPos.y, 0.0f});
  gameObject().setActive(true);
}

void EffectMgr1::Init(engine::Vec2 targetPos, const std::string& poolName) {
  _poolName = poolName;
  Init(targetPos);
}

void EffectMgr1::update() {
  if (updateHandler)
    updateHandler();
  if (!_poolName)
    return;
  if (!_animator)
    throw std::logic_error("a pooled effect needs an Animator on its own object");
  // The animator starts its state again whenever the object is activated, so this
  // holds only once the animation has played through since Init.
  if (_animator->currentStateInfo(0).normalizedTime >= 1.0f)
    BufferPoolMgr::Instance().PutToPools(*_poolName, gameObject());
}
