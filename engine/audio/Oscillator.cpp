#include "engine/audio/Oscillator.h"

#include <array>
#include <cmath>
#include <numbers>
#include <stdexcept>

namespace engine {

namespace {

// One cycle of a sine, with one extra entry so interpolation never wraps. A table
// with linear interpolation is far quicker than std::sin and off by under 1e-6.
constexpr int kSineSteps = 4096;

const std::array<float, kSineSteps + 1>& sineTable() {
  static const auto table = [] {
    std::array<float, kSineSteps + 1> t{};
    for (int i = 0; i <= kSineSteps; ++i)
      t[static_cast<std::size_t>(i)] =
          static_cast<float>(std::sin(2.0 * std::numbers::pi * i / kSineSteps));
    return t;
  }();
  return table;
}

float tableSine(float phase) {
  float at = phase * kSineSteps;
  auto i = static_cast<std::size_t>(at);
  float frac = at - static_cast<float>(i);
  const auto& t = sineTable();
  return t[i] + (t[i + 1] - t[i]) * frac;
}

}  // namespace

Oscillator::Wave Oscillator::waveNamed(const std::string& name) {
  if (name == "sine")
    return Wave::Sine;
  if (name == "square")
    return Wave::Square;
  if (name == "saw")
    return Wave::Saw;
  if (name == "triangle")
    return Wave::Triangle;
  if (name == "noise")
    return Wave::Noise;
  throw std::invalid_argument("unknown wave \"" + name + "\"");
}

Oscillator::Oscillator(Wave wave, std::uint32_t seed, float duty)
    : wave_(wave), duty_(duty), state_(seed ? seed : 0x9e3779b9u) {}

float Oscillator::noise() {
  // xorshift32: cheap, and the same seed gives the same clip every time.
  state_ ^= state_ << 13;
  state_ ^= state_ >> 17;
  state_ ^= state_ << 5;
  return static_cast<float>(state_) / 2147483648.0f - 1.0f;
}

float Oscillator::next(float frequency, float sampleRate) {
  if (wave_ == Wave::Noise)
    return noise();
  float p = static_cast<float>(phase_);
  phase_ += frequency / sampleRate;
  phase_ -= std::floor(phase_);
  switch (wave_) {
    case Wave::Sine:
      return tableSine(p);
    case Wave::Square:
      return p < duty_ ? 1.0f : -1.0f;
    case Wave::Saw:
      return 2.0f * p - 1.0f;
    case Wave::Triangle:
      return p < 0.5f ? 4.0f * p - 1.0f : 3.0f - 4.0f * p;
    case Wave::Noise:
      break;
  }
  return 0.0f;
}

}  // namespace engine
