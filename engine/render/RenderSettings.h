#pragma once

#include "engine/core/Component.h"
#include "engine/math/Color.h"

namespace engine {

// Scene-wide lighting: ambient light, distance fog and the sky gradient behind
// everything. A scene holds one; without it the defaults below apply.
class RenderSettings : public Component {
  ENGINE_COMPONENT(RenderSettings)
 public:
  Color ambient{0.42f, 0.45f, 0.52f, 1.0f};
  bool fog = true;
  Color fogColor{0.72f, 0.80f, 0.90f, 1.0f};
  float fogStart = 150.0f;  // world units from the camera
  float fogEnd = 700.0f;
  Color skyTop{0.25f, 0.45f, 0.80f, 1.0f};
  Color skyHorizon{0.75f, 0.85f, 0.95f, 1.0f};
  Color skyBottom{0.55f, 0.60f, 0.65f, 1.0f};

  // The first enabled one, or the defaults.
  static const RenderSettings& current();

  void serialize(Fields& fields) override;

 protected:
  void onEnable() override;
  void onDisable() override;
};

}  // namespace engine
