#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vec2.h"

namespace engine {

// A screen-space post-process over the whole frame while enabled, in proportion
// to `weight`: RadialBlurFeature draws its radial blur where the pipeline
// settings list that feature. The dash blurs the picture outwards from a centre.
class Volume : public Component {
  ENGINE_COMPONENT(Volume)
 public:
  float weight = 1.0f;  // 0..1
  bool radialBlur = false;
  float radialBlurStrength = 0.25f;   // 0..1: how far samples reach towards the centre
  Vec2 radialBlurCenter{0.5f, 0.5f};  // 0..1 of the screen
  int radialBlurSamples = 8;

  // The strongest radial blur of the enabled volumes (strength x weight), 0 when none.
  static float radialBlurAmount(Vec2* center = nullptr, int* samples = nullptr);

  void serialize(Fields& fields) override;

 protected:
  void onEnable() override;
  void onDisable() override;
};

}  // namespace engine
