#pragma once
// The two random sources the game uses: the engine's shared generator (one
// per process, seedable) and the class library generator (one per owner,
// seeded from the clock unless tests fix the seeds).
#include <cstdint>
#include <random>

namespace platform {

// The engine's shared generator. Integer ranges exclude the upper end, real
// ranges include both ends.
class SharedRandom {
 public:
  static void InitState(std::uint32_t seed);
  static int Range(int minInclusive, int maxExclusive);
  static float Range(float minInclusive, float maxInclusive);
  static float Value();  // 0..1 inclusive

 private:
  static std::mt19937& Engine();
};

// The class library generator. A default-constructed one is seeded from the
// clock; after SeedSequence(base) every new default generator takes the next
// seed of a fixed sequence, so seeded tests and the simulator repeat exactly.
class SystemRandom {
 public:
  SystemRandom();
  explicit SystemRandom(std::uint32_t seed);

  int Next();                                  // 0 .. INT32_MAX-1
  int Next(int maxExclusive);                  // 0 .. max-1 (0 when max <= 0)
  int Next(int minInclusive, int maxExclusive);  // min when max <= min
  double NextDouble();                         // [0, 1)

  static void SeedSequence(std::uint32_t base);
  static void SeedFromClock();

 private:
  std::mt19937 engine_;
};

}  // namespace platform
