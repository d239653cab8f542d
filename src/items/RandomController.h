#pragma once
// The weighted draw: each candidate scores a uniform 0..999 times its weight
// and the highest scores win. Not proportional to weight; each user owns one.
#include <utility>
#include <vector>

#include "core/Data_String.h"
#include "platform/Random.h"

class RandomController {
 public:
  // Seeded from the clock when made (or from platform::SystemRandom::SeedSequence).
  platform::SystemRandom rand;
  int weightValue = Data_String::weight;

  // Up to itemCount distinct candidates, best first. Among equal scores the
  // candidate later in `datas` comes first.
  std::vector<int> ControllerRandomExtract(const std::vector<int>& datas, const std::vector<int>& weights,
                                           int itemCount);

  // (key, value) pairs sorted by value, highest first, keeping the given order
  // among equal values; null gives an empty list.
  static std::vector<std::pair<int, int>> SortByValue(const std::vector<std::pair<int, int>>* dict);
};
