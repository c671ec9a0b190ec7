/*
 * Lists the enabled volumes and picks the single strongest radial blur among them; blurs are not
 * added together. Each call walks the list afresh.
 */
#include "engine/render/Volume.h"

#include <algorithm>

#include "engine/assets/Fields.h"
#include "engine/render/LiveList.h"

namespace engine {

float Volume::radialBlurAmount(Vec2* center, int* samples) {
  float best = 0.0f;
  for (const Volume* v : LiveList<Volume>::items()) {
    if (!v->radialBlur)
      continue;
    // Both factors are clamped first: weight 2 with strength 0.5 gives 0.5, not 1.
    float amount =
        std::clamp(v->weight, 0.0f, 1.0f) * std::clamp(v->radialBlurStrength, 0.0f, 1.0f);
    // Strictly greater, so the first of equals wins, and without a blur above 0 the caller's
    // values stay untouched.
    if (amount > best) {
      best = amount;
      if (center)
        *center = v->radialBlurCenter;
      if (samples)
        *samples = std::clamp(v->radialBlurSamples, 2, 32);
    }
  }
  return best;
}

void Volume::serialize(Fields& fields) {
  fields.field("weight", weight);
  fields.field("radialBlur", radialBlur);
  fields.field("radialBlurStrength", radialBlurStrength);
  fields.field("radialBlurCenter", radialBlurCenter);
  fields.field("radialBlurSamples", radialBlurSamples);
}

void Volume::onEnable() {
  LiveList<Volume>::add(this);
}

void Volume::onDisable() {
  LiveList<Volume>::remove(this);
}

}  // namespace engine
