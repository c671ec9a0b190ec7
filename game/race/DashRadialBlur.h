#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Volume.h"

// Blurs the picture outwards while the player's hero shows the dash ("Quick"),
// fading in and out so that a dash reads as a rush of speed. It sits beside the
// run's post-process volume and drives only that volume's radial blur.
class DashRadialBlur : public engine::Component {
  ENGINE_COMPONENT(DashRadialBlur)
 public:
  void serialize(engine::Fields& fields) override;

  float fadeSeconds = 0.15f;  // to full blur and back
  float strength = 0.3f;      // the volume's radial blur strength at full weight

 protected:
  void awake() override;
  void update() override;

 private:
  engine::Ref<engine::Volume> _volume;
  float _weight = 0.0f;
};
