/*
 * Every draw comes from one generator, seeded from the system on first use and without a lock, so
 * calls must not overlap across threads.
 */
#include "engine/core/Random.h"

#include <random>

namespace engine {

namespace {

std::mt19937& generator() {
  static std::mt19937 gen{std::random_device{}()};
  return gen;
}

}  // namespace

int Random::range(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive)
    return minInclusive;
  // The distribution includes both ends, hence the minus one: range(0, 3) gives 0, 1 or 2.
  std::uniform_int_distribution<int> dist(minInclusive, maxExclusive - 1);
  return dist(generator());
}

float Random::range(float minInclusive, float maxInclusive) {
  if (maxInclusive <= minInclusive)
    return minInclusive;
  // Draw on a closed grid so that both ends are reachable.
  constexpr std::uint32_t kSteps = 1u << 24;
  std::uniform_int_distribution<std::uint32_t> dist(0, kSteps);
  // Float holds each integer up to 2^24 exactly, so t runs from 0 to exactly 1.
  float t = static_cast<float>(dist(generator())) / static_cast<float>(kSteps);
  return minInclusive + (maxInclusive - minInclusive) * t;
}

float Random::value() {
  return range(0.0f, 1.0f);
}

void Random::seed(std::uint32_t seed) {
  generator().seed(seed);
}

}  // namespace engine
