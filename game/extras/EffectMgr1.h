#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vec2.h"

// An animated effect that puts itself back into its named pool once its animation
// has played through. Sits on an effect template next to an Animator.
class EffectMgr1 : public engine::Component {
  ENGINE_COMPONENT(EffectMgr1)
 public:
  engine::Vec2 offsetPos;
  // Called every frame while the effect is active.
  std::function<void()> updateHandler;

  // Places the effect at the target plus `offsetPos` (z 0) and shows it.
  virtual void Init(engine::Vec2 targetPos);
  // The same; from now on the effect returns itself to that pool, on every later use.
  virtual void Init(engine::Vec2 targetPos, const std::string& poolName);

  void serialize(engine::Fields& fields) override;

 protected:
  void awake() override;
  void update() override;

 private:
  engine::Ref<engine::Animator> _animator;
  std::optional<std::string> _poolName;  // none until the pool-name Init; "" is a name
};
