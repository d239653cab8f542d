/*
 * Checks that random draws stay inside their limits and that seeding again with the same value
 * brings the same sequence back. Both generators keep their seed in static state, so the tests
 * seed before drawing and do not rely on what ran earlier.
 */
#include "platform/Random.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace {

using platform::SharedRandom;
using platform::SystemRandom;

TEST(RandomTest, IntegerRangesExcludeTheTopAndSeedsRepeat) {
  SharedRandom::InitState(99);
  std::set<int> seen;
  std::vector<int> first;
  for (int i = 0; i < 2000; ++i) {
    const int v = SharedRandom::Range(0, 3);
    seen.insert(v);
    if (i < 20) first.push_back(v);
  }
  // 2000 draws over three values make a gap practically impossible, so equality shows that 0 can
  // come up and 3 cannot.
  EXPECT_EQ(seen, (std::set<int>{0, 1, 2}));
  SharedRandom::InitState(99);
  for (int v : first) EXPECT_EQ(SharedRandom::Range(0, 3), v);
  EXPECT_EQ(SharedRandom::Range(5, 5), 5);  // empty range: its start
  EXPECT_EQ(SharedRandom::Range(5, 2), 5);
  for (int i = 0; i < 1000; ++i) {
    const float f = SharedRandom::Range(1.0f, 2.0f);
    EXPECT_GE(f, 1.0f);
    EXPECT_LE(f, 2.0f);
  }
}

TEST(RandomTest, ClassLibraryGeneratorsFollowTheSeededSequence) {
  SystemRandom::SeedSequence(7);
  SystemRandom a, b;
  // Seeding again restarts the sequence for new instances, so a2 repeats a and b2 repeats b; the
  // order of construction matters.
  SystemRandom::SeedSequence(7);
  SystemRandom a2, b2;
  for (int i = 0; i < 10; ++i) {
    EXPECT_EQ(a.Next(1000), a2.Next(1000));
    EXPECT_EQ(b.Next(1000), b2.Next(1000));
  }
  for (int i = 0; i < 100000; ++i) {
    const double d = a.NextDouble();
    ASSERT_GE(d, 0.0);
    ASSERT_LT(d, 1.0);
  }
  EXPECT_EQ(a.Next(0), 0);
  EXPECT_EQ(a.Next(4, 4), 4);
  SystemRandom::SeedFromClock();
}

}  // namespace
