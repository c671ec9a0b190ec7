#pragma once

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/math/Vec3.h"

// Makes a background layer follow the main camera by a fraction of the camera's
// movement since the start (only across x unless told otherwise).
class ParallaxLayer : public engine::Component {
  ENGINE_COMPONENT(ParallaxLayer)
 public:
  void serialize(engine::Fields& fields) override;

 protected:
  void start() override;
  void lateUpdate() override;

 private:
  float multiplier = 0.0f;
  bool horizontalOnly = true;
  engine::Ref<engine::Transform> cameraTransform;
  engine::Vec3 startCameraPos;
  engine::Vec3 startPos;
};
