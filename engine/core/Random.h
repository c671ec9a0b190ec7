#pragma once

#include <cstdint>

namespace engine {

// The engine's one generator. The game never seeds it; tests may.
class Random {
 public:
  // [minInclusive, maxExclusive): never yields maxExclusive; an empty range gives min.
  static int range(int minInclusive, int maxExclusive);
  // [min, max]: both ends can come out.
  static float range(float minInclusive, float maxInclusive);
  static float value();  // [0, 1]
  static void seed(std::uint32_t seed);
};

}  // namespace engine
