#pragma once

#include "engine/json/Json.h"

namespace engine {

// Attack-decay-sustain-release loudness curve, times in seconds, levels in [0, 1].
struct Envelope {
  float attack = 0.005f;
  float decay = 0.1f;
  float sustain = 0.7f;
  float release = 0.1f;

  static Envelope fromJson(const Json& description);
  // Level `t` seconds after the note began, for a note held for `held` seconds.
  float level(float t, float held) const;

 private:
  float heldLevel(float t) const;
};

}  // namespace engine
