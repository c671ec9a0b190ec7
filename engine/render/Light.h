#pragma once

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Vec3.h"

namespace engine {

// The sun: a directional light shining along its object's forward axis.
class Light : public Component {
  ENGINE_COMPONENT(Light)
 public:
  Color color{1.0f, 0.96f, 0.88f, 1.0f};
  float intensity = 1.0f;

  // The first enabled light, or none.
  static Light* main();
  Vec3 direction() const;

  void serialize(Fields& fields) override;

 protected:
  void onEnable() override;
  void onDisable() override;
};

}  // namespace engine
