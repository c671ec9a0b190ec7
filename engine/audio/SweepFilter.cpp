/*
 * Filters a signal one sample at a time while the cutoff moves between two frequencies.
 * Coefficients come from the note's progress and are refreshed only now and then, while two stored
 * values carry the signal's history between calls. Call reset before each new note so that neither
 * the old ringing nor the old tuning carries over.
 */
#include "engine/audio/SweepFilter.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <stdexcept>

namespace engine {

namespace {

constexpr int kRetuneEvery = 16;  // samples

}  // namespace

SweepFilter SweepFilter::fromJson(const Json& description) {
  SweepFilter f;
  std::string type = description["type"].isString() ? description["type"].asString() : "lowpass";
  if (type == "lowpass") {
    f.type_ = Type::LowPass;
  } else if (type == "highpass") {
    f.type_ = Type::HighPass;
  } else if (type == "bandpass") {
    f.type_ = Type::BandPass;
  } else {
    throw std::invalid_argument("unknown filter \"" + type + "\"");
  }
  if (description["from"].isNumber())
    f.from_ = description["from"].asFloat();
  // Without a target the cutoff stays where it starts.
  f.to_ = description["to"].isNumber() ? description["to"].asFloat() : f.from_;
  if (description["q"].isNumber())
    f.q_ = std::max(0.1f, description["q"].asFloat());
  if (description["gain"].isNumber())
    f.gain_ = description["gain"].asFloat();
  if (f.from_ <= 0.0f || f.to_ <= 0.0f)
    throw std::invalid_argument("filter frequency must be positive");
  return f;
}

void SweepFilter::reset() {
  ic1_ = ic2_ = 0.0f;
  untilRetune_ = 0;
}

void SweepFilter::retune(float progress, float sampleRate) {
  // The sweep is even in octaves: from 200 to 800 Hz the halfway cutoff is 400 Hz. This is why
  // both ends must be positive.
  float cutoff = from_ * std::pow(to_ / from_, std::clamp(progress, 0.0f, 1.0f));
  // The tangent below grows without bound as the cutoff nears half the sample rate, so it is held
  // under that.
  cutoff = std::min(cutoff, sampleRate * 0.45f);
  // Trapezoidal (zero-delay feedback) form: stable at any cutoff below Nyquist.
  g_ = std::tan(std::numbers::pi_v<float> * cutoff / sampleRate);
  k_ = 1.0f / q_;
  a1_ = 1.0f / (1.0f + g_ * (g_ + k_));
  a2_ = g_ * a1_;
  a3_ = g_ * a2_;
}

float SweepFilter::process(float input, float progress, float sampleRate) {
  // A count of zero after reset makes the first sample compute the coefficients before they are
  // used.
  if (untilRetune_-- <= 0) {
    retune(progress, sampleRate);
    // A filter that does not sweep keeps its first tuning for the whole note.
    untilRetune_ = from_ == to_ ? std::numeric_limits<int>::max() : kRetuneEvery;
  }
  float v3 = input - ic2_;
  float v1 = a1_ * ic1_ + a2_ * v3;
  float v2 = ic2_ + a2_ * ic1_ + a3_ * v3;
  ic1_ = 2.0f * v1 - ic1_;
  ic2_ = 2.0f * v2 - ic2_;
  switch (type_) {
    case Type::LowPass:
      return v2;
    case Type::BandPass:
      return k_ * v1;  // unit gain at the centre
    case Type::HighPass:
      // The high-pass is what remains of the input once the band and low parts are taken away.
      return input - k_ * v1 - v2;
  }
  return v2;
}

}  // namespace engine
