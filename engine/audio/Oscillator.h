#pragma once

#include <cstdint>
#include <string>

namespace engine {

// One waveform generator. The phase runs in cycles [0, 1) so pitch may change per sample.
class Oscillator {
 public:
  enum class Wave { Sine, Square, Saw, Triangle, Noise };

  // Throws std::invalid_argument for an unknown wave name.
  static Wave waveNamed(const std::string& name);

  Oscillator(Wave wave, std::uint32_t seed, float duty = 0.5f);
  // The next sample in [-1, 1] at `frequency` Hz.
  float next(float frequency, float sampleRate);

 private:
  float noise();

  Wave wave_;
  float duty_;
  double phase_ = 0.0;
  std::uint32_t state_;
};

}  // namespace engine
