#pragma once

#include <vector>

#include "engine/json/Json.h"

namespace engine {

// Turns a sound description into mono samples. The description:
//   "voices":  list of voices, mixed together (required)
//   "tempo":   beats per minute for the voices' "notes" (default 120)
//   "beats" or "length": the clip's length in beats or seconds; without either the
//              clip ends when its last sound has died away
//   "loop":    true for music: what rings on past the end wraps round to the start,
//              so the loop has no seam
//   "echo":    { "delay": s, "feedback": 0..0.9, "mix": 0..1 }
//   "peak":    the loudest sample after normalising (default 0.8)
// A voice:
//   "wave": sine|square|saw|triangle|noise, "volume", "start" (s), "duty" (square),
//   "seed" (noise), "transpose" (semitones), "envelope": {attack, decay, sustain, release},
//   "vibrato": {"rate": Hz, "depth": cents}, "filters": [SweepFilter, ...] (in parallel),
//   and either "notes" (NoteSequence text) with "repeat" and "gate" (held fraction
//   of each note), or one tone: "pitch", "pitchEnd" (Hz or note name), "duration" (s).
class ClipSynthesizer {
 public:
  // Throws std::invalid_argument naming what is wrong in the description.
  static std::vector<float> render(const Json& description, int sampleRate);
};

}  // namespace engine
