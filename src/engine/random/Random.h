#pragma once
// The one seeded source of randomness: every random choice of the game draws from it, so that
// --seed reproduces a run. Main thread only.
#include <cstdint>
#include <random>

namespace plenora::engine {

class Random {
 public:
  static void Seed(std::uint64_t seed) { Engine().seed(seed); }
  static int Range(int minInclusive, int maxExclusive) {  // answers min when the range is empty
    if (maxExclusive <= minInclusive) return minInclusive;
    return std::uniform_int_distribution<int>(minInclusive, maxExclusive - 1)(Engine());
  }
  static float Range(float min, float max) { return min + (max - min) * Value(); }
  static float Value() { return std::uniform_real_distribution<float>(0.0f, 1.0f)(Engine()); }
  static std::mt19937_64& Engine() {
    static std::mt19937_64 engine(0x5eed);
    return engine;
  }
};

}  // namespace plenora::engine
