/*
 * Turns a JSON description into an envelope and evaluates it at any moment of a note. Evaluation
 * keeps no state: the level depends only on the time and on how long the note is held.
 */
#include "engine/audio/Envelope.h"

#include <algorithm>

namespace engine {

namespace {

float number(const Json& description, const char* key, float fallback) {
  return description[key].isNumber() ? description[key].asFloat() : fallback;
}

}  // namespace

Envelope Envelope::fromJson(const Json& description) {
  Envelope e;
  e.attack = std::max(0.0f, number(description, "attack", e.attack));
  e.decay = std::max(0.0f, number(description, "decay", e.decay));
  e.sustain = std::clamp(number(description, "sustain", e.sustain), 0.0f, 1.0f);
  e.release = std::max(0.0f, number(description, "release", e.release));
  return e;
}

float Envelope::heldLevel(float t) const {
  // With a zero attack this test fails at once, so the division never sees zero; the decay works
  // the same way. Halfway through a decay to 0.7 the level is 0.85.
  if (t < attack)
    return t / attack;
  t -= attack;
  if (t < decay)
    return 1.0f - (1.0f - sustain) * (t / decay);
  return sustain;
}

float Envelope::level(float t, float held) const {
  if (t < 0.0f)
    return 0.0f;
  if (t < held)
    return heldLevel(t);
  if (release <= 0.0f)
    return 0.0f;
  // The release starts from wherever the note was let go, so a short note does not jump.
  float after = t - held;
  if (after >= release)
    return 0.0f;
  return heldLevel(held) * (1.0f - after / release);
}

}  // namespace engine
