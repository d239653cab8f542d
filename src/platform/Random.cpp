/*
 * Gives both generators the same engine type but different owners: SharedRandom works on one
 * static engine, SystemRandom on a member of its own. The seed of a default-constructed
 * SystemRandom comes from NextDefaultSeed, which follows the fixed sequence if one is set and the
 * clock otherwise.
 */
#include "platform/Random.h"

#include <chrono>
#include <optional>

namespace platform {
namespace {

std::optional<std::uint32_t>& SequenceSeed() {
  static std::optional<std::uint32_t> seed;
  return seed;
}

std::uint32_t NextDefaultSeed() {
  auto& sequence = SequenceSeed();
  if (sequence) {
    // splitmix-like step so consecutive generators are unrelated
    std::uint32_t z = (*sequence += 0x9E3779B9u);
    z = (z ^ (z >> 16)) * 0x85EBCA6Bu;
    z = (z ^ (z >> 13)) * 0xC2B2AE35u;
    return z ^ (z >> 16);
  }
  // The counter keeps generators apart that are built within one clock tick.
  static std::uint32_t counter = 0;
  const auto now = std::chrono::steady_clock::now().time_since_epoch().count();
  return static_cast<std::uint32_t>(now) ^ (++counter * 0x9E3779B9u);
}

}  // namespace

std::mt19937& SharedRandom::Engine() {
  // The fixed seed makes each run draw the same numbers until InitState is called.
  static std::mt19937 engine(12345u);
  return engine;
}

void SharedRandom::InitState(std::uint32_t seed) { Engine().seed(seed); }

int SharedRandom::Range(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  // Range(1, 4) draws from 1 to 3.
  std::uniform_int_distribution<long long> dist(minInclusive, static_cast<long long>(maxExclusive) - 1);
  return static_cast<int>(dist(Engine()));
}

float SharedRandom::Range(float minInclusive, float maxInclusive) {
  if (maxInclusive <= minInclusive) return minInclusive;
  return minInclusive + (maxInclusive - minInclusive) * Value();
}

float SharedRandom::Value() {
  // 24 bits give every float step of [0, 1] including both ends.
  const std::uint32_t bits = Engine()() >> 8;
  return static_cast<float>(bits) / static_cast<float>(0xFFFFFF);
}

SystemRandom::SystemRandom() : engine_(NextDefaultSeed()) {}

SystemRandom::SystemRandom(std::uint32_t seed) : engine_(seed) {}

int SystemRandom::Next() { return Next(0, 2147483647); }

int SystemRandom::Next(int maxExclusive) { return Next(0, maxExclusive); }

int SystemRandom::Next(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  std::uniform_int_distribution<long long> dist(minInclusive, static_cast<long long>(maxExclusive) - 1);
  return static_cast<int>(dist(engine_));
}

double SystemRandom::NextDouble() {
  // 53 random bits by hand: std::generate_canonical may round up to 1.0 with
  // some standard libraries, and this gives the same sequence in every build.
  const std::uint64_t high = engine_() >> 5;  // 27 bits
  const std::uint64_t low = engine_() >> 6;   // 26 bits
  // The largest value is (2^53 - 1) / 2^53, just below 1.
  return static_cast<double>((high << 26) | low) / 9007199254740992.0;  // 2^53
}

void SystemRandom::SeedSequence(std::uint32_t base) { SequenceSeed() = base; }

// Affects only generators default-constructed later; existing ones keep their engine state.
void SystemRandom::SeedFromClock() { SequenceSeed().reset(); }

}  // namespace platform
