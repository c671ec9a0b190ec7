#pragma once

#include "engine/json/Json.h"

namespace engine {

// A resonant state-variable filter whose cutoff glides from one frequency to
// another over a note; several band-pass ones in parallel make vowel formants.
class SweepFilter {
 public:
  enum class Type { LowPass, HighPass, BandPass };

  // { "type": "lowpass"|"highpass"|"bandpass", "from": Hz, "to": Hz, "q": 0.7, "gain": 1 }
  static SweepFilter fromJson(const Json& description);

  // Clears the state for a new note.
  void reset();
  // `progress` in [0, 1] places the cutoff between "from" and "to" (exponentially).
  float process(float input, float progress, float sampleRate);
  float gain() const { return gain_; }

 private:
  void retune(float progress, float sampleRate);

  Type type_ = Type::LowPass;
  float from_ = 1000.0f;
  float to_ = 1000.0f;
  float q_ = 0.707f;
  float gain_ = 1.0f;
  // Coefficients are recomputed every few samples; the sweep is slow next to that.
  int untilRetune_ = 0;
  float g_ = 0.0f, k_ = 0.0f, a1_ = 0.0f, a2_ = 0.0f, a3_ = 0.0f;
  float ic1_ = 0.0f, ic2_ = 0.0f;
};

}  // namespace engine
