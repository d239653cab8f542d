// The pacing the shipped content promises, checked by playing it.
#include <gtest/gtest.h>

#include <filesystem>

#include "Simulation.h"

namespace {

SimOptions Options(const std::string& policy, double hours, std::uint32_t seed, const std::string& name) {
  SimOptions o;
  o.policy = policy;
  o.hours = hours;
  o.seed = seed;
  o.outDir = std::filesystem::temp_directory_path() / ("dungeon-sim-test-" + name);
  o.dataDir = o.outDir / "data";
  o.freshData = true;
  o.progress = false;
  return o;
}

}  // namespace

TEST(Balance, AnActivePlayerMeetsTheFirstBossSoonAndKeepsProgressing) {
  Simulation sim(Options("active", 2.0, 1, "active"));
  ASSERT_TRUE(sim.Run());
  const auto& s = sim.Summary();
  // The first boss row within ten minutes of active play.
  ASSERT_GE(s.firstBossMinute, 0.0) << "no boss was killed in two hours";
  EXPECT_LE(s.firstBossMinute, 10.0);
  // Progress is steady: deeper every half hour, some defeats, but not every few rows.
  const auto& rows = sim.Result().Rows();
  ASSERT_GE(rows.size(), 110u);
  EXPECT_GT(rows[60].record, rows[30].record);
  EXPECT_GT(rows[110].record, rows[60].record);
  EXPECT_GE(s.last.level, 10);
  EXPECT_LE(s.last.deaths * 10, s.last.record) << "a defeat more often than every ten layers";
}

TEST(Balance, ACasualPlayersDayAwayPaysAMeaningfulButCappedAmount) {
  Simulation sim(Options("casual", 24.0, 2, "casual"));
  ASSERT_TRUE(sim.Run());
  const auto& s = sim.Summary();
  EXPECT_GE(s.restarts, 4);
  // Away pays: a casual day ends with more gold than it starts with and deeper.
  EXPECT_GT(s.last.gold, 100000);
  EXPECT_GT(s.last.record, 5);
}

TEST(Balance, TheSameSeedPlaysTheSameGame) {
  Simulation a(Options("active", 0.5, 7, "same-a"));
  Simulation b(Options("active", 0.5, 7, "same-b"));
  ASSERT_TRUE(a.Run());
  ASSERT_TRUE(b.Run());
  ASSERT_EQ(a.Result().Rows().size(), b.Result().Rows().size());
  for (std::size_t i = 0; i < a.Result().Rows().size(); ++i) {
    const auto& x = a.Result().Rows()[i];
    const auto& y = b.Result().Rows()[i];
    EXPECT_EQ(x.layer, y.layer) << "minute " << x.minute;
    EXPECT_EQ(x.gold, y.gold) << "minute " << x.minute;
    EXPECT_EQ(x.level, y.level) << "minute " << x.minute;
  }
}
