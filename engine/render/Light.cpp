/*
 * Keeps enabled lights in the shared live list, whose front serves as the main light.
 */
#include "engine/render/Light.h"

#include "engine/assets/Fields.h"
#include "engine/core/Transform.h"
#include "engine/render/LiveList.h"

namespace engine {

Light* Light::main() {
  const auto& lights = LiveList<Light>::items();
  // Disabling the front light makes the next one in enabling order the main light.
  return lights.empty() ? nullptr : lights.front();
}

Vec3 Light::direction() const {
  return transform().forward();
}

void Light::serialize(Fields& fields) {
  fields.field("color", color);
  fields.field("intensity", intensity);
}

void Light::onEnable() {
  LiveList<Light>::add(this);
}

void Light::onDisable() {
  LiveList<Light>::remove(this);
}

}  // namespace engine
