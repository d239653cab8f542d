/*
 * Checks a weighted draw without replacement. Exact winners need known random numbers, so FindSeed
 * searches for a seed whose first two draws meet a condition, and a generator with that seed then
 * replaces the controller's own. The other tests hold whatever the generator yields.
 */
#include "items/RandomController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

namespace {

// A seed whose first two draws of 0..999 are (first, second) as the predicate wants.
template <class Pred>
std::optional<std::uint32_t> FindSeed(Pred pred) {
  // The wanted pairs need one exact value out of 1000, so many seeds are tried; nullopt means that
  // none fitted.
  for (std::uint32_t seed = 1; seed < 200000; ++seed) {
    platform::SystemRandom r(seed);
    const int a = r.Next(0, 1000);
    const int b = r.Next(0, 1000);
    if (pred(a, b)) return seed;
  }
  return std::nullopt;
}

TEST(RandomController, ReturnsEveryCandidateOnceWhenAskedForMore) {
  RandomController controller;
  const std::vector<int> datas = {11, 22, 33, 44};
  std::vector<int> drawn = controller.ControllerRandomExtract(datas, {5, 1, 100, 7}, 10);
  ASSERT_EQ(drawn.size(), 4u);
  // The draw order is random, so the result is sorted before it is compared with the ascending
  // input.
  std::sort(drawn.begin(), drawn.end());
  EXPECT_EQ(drawn, datas);
  EXPECT_TRUE(controller.ControllerRandomExtract(datas, {5, 1, 100, 7}, 0).empty());
  EXPECT_TRUE(controller.ControllerRandomExtract({}, {}, 3).empty());
}

TEST(RandomController, AllZeroWeightsComeBackInReverseOrder) {
  RandomController controller;
  EXPECT_EQ(controller.ControllerRandomExtract({1, 2, 3, 4, 5}, {0, 0, 0, 0, 0}, 5), (std::vector<int>{5, 4, 3, 2, 1}));
  EXPECT_EQ(controller.ControllerRandomExtract({1, 2, 3}, {0, 0, 0}, 2), (std::vector<int>{3, 2}));
}

TEST(RandomController, LightCandidateWinsOnlyWhenTheHeavyOneDrawsZero) {
  // Candidates are scored from the last, so the first draw belongs to the heavy
  // one. Both drawing 0 is the all-zero tie of the test above.
  const struct {
    const char* what;
    bool (*pred)(int heavy, int light);
    int winner;
  } cases[] = {
      {"heavy draws 0, light does not", [](int heavy, int light) { return heavy == 0 && light > 0; }, 1},
      {"heavy draws 1 and still beats any light draw", [](int heavy, int light) { return heavy == 1 && light > 0; }, 2},
  };
  for (const auto& c : cases) {
    const auto seed = FindSeed(c.pred);
    ASSERT_TRUE(seed) << c.what;
    RandomController controller;
    // Must come before the first extraction, so that its two draws are the pair FindSeed saw. The
    // winners fit a score of weight times draw: a heavy 1 gives 1000, a light 999 gives 999.
    controller.rand = platform::SystemRandom(*seed);
    EXPECT_EQ(controller.ControllerRandomExtract({1, 2}, {1, 1000}, 1), (std::vector<int>{c.winner})) << c.what;
  }
}

TEST(RandomController, SortByValueIsHighestFirstAndStableOnTies) {
  const std::vector<std::pair<int, int>> scores = {{7, 10}, {8, 30}, {9, 10}, {6, 30}};
  EXPECT_EQ(RandomController::SortByValue(&scores),
            (std::vector<std::pair<int, int>>{{8, 30}, {6, 30}, {7, 10}, {9, 10}}));
  EXPECT_TRUE(RandomController::SortByValue(nullptr).empty());
}

}  // namespace
