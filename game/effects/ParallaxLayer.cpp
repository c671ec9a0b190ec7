/*
 * Notes where the camera and the layer stand in start, then places the layer in lateUpdate from
 * the camera's whole displacement, so rounding errors do not add up.
 */
#include "game/effects/ParallaxLayer.h"

#include "engine/assets/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"

void ParallaxLayer::serialize(engine::Fields& fields) {
  fields.field("multiplier", multiplier);
  fields.field("horizontalOnly", horizontalOnly);
}

void ParallaxLayer::start() {
  engine::Camera* camera = engine::Camera::main();
  if (camera) {
    cameraTransform = &camera->transform();
    startCameraPos = camera->transform().position();
  }
  startPos = transform().position();
}

void ParallaxLayer::lateUpdate() {
  // Without a main camera (or once it is gone) the layer stays where it is.
  if (!cameraTransform)
    return;
  engine::Vec3 c = cameraTransform->position();
  engine::Vec3 p = startPos;
  // With multiplier 0.5, a camera moved from x 10 to 30 takes a layer from 4 to 14.
  p.x = startPos.x + multiplier * (c.x - startCameraPos.x);
  if (!horizontalOnly) {
    p.y = startPos.y + multiplier * (c.y - startCameraPos.y);
    p.z = startPos.z + multiplier * (c.z - startCameraPos.z);
  }
  transform().setPosition(p);
}
