// A short soak of the real game, and the judgements the long one rests on.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "Soak.h"
#include "support/TempFolder.h"

// With a margin of 10, the slow series of six splits into pairs: the middle pair peaks at 1300,
// the limit is 1300 + 65 + 10 = 1375, and the last peak of 1500 passes it. The saw-tooth counts as
// flat because each third holds a full climb to 900.
TEST(SoakJudgement, FlatnessAllowsWarmUpAndRestartsButNotSteadyGrowth) {
  struct Case {
    const char* name;
    std::vector<long> series;
    bool flat;
  };
  const Case cases[] = {
      {"too short to judge", {1, 100}, true},
      {"warm-up then level", {100, 400, 500, 505, 498, 510}, true},
      {"saw-tooth of restarts", {300, 600, 900, 300, 600, 900, 300, 600, 900}, true},
      {"steady growth", {100, 200, 300, 400, 500, 600}, false},
      {"slow growth past the margin", {1000, 1100, 1200, 1300, 1400, 1500}, false},
      {"one late spike", {500, 500, 500, 500, 500, 900}, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(FlatnessVerdict(c.series, 10, "x").empty(), c.flat) << c.name;
}

TEST(SoakJudgement, RecordDiffNamesChangedFieldsButNotSessionStamps) {
  const nlohmann::json before = {{"Gold_L", 120}, {"LoginTime", 5}, {"LogoutTime", 1}, {"IsReceived", 1},
                                 {"Dic_PlayerTalentList", {{"1", 2}}}, {"PlayerLevel", 3}};
  nlohmann::json after = before;
  after["LoginTime"] = 9;
  after["LogoutTime"] = 9;
  after["IsReceived"] = 0;
  EXPECT_TRUE(DiffRecords(before, after).empty());
  after["Gold_L"] = 100;
  after["Dic_PlayerTalentList"]["1"] = 3;
  after.erase("PlayerLevel");
  // DiffRecords gathers the keys in a std::map, so the differences come out sorted by name,
  // whatever order the changes were made in. The indexes below rely on that.
  const auto diffs = DiffRecords(before, after);
  ASSERT_EQ(diffs.size(), 3u);
  EXPECT_EQ(diffs[0], "Dic_PlayerTalentList: {\"1\":2} -> {\"1\":3}");
  EXPECT_EQ(diffs[1], "Gold_L: 120 -> 100");
  EXPECT_EQ(diffs[2], "PlayerLevel: 3 -> (absent)");
}

TEST(SoakJudgement, TheShopMayChangeOnlyWhenItsDayStampMovedOn) {
  const nlohmann::json before = {{"ShopRefreshTime", 100}, {"Dic_NowShop", {{"1", 0}}}};
  nlohmann::json after = before;
  after["Dic_NowShop"]["1"] = 1;
  EXPECT_EQ(DiffRecords(before, after).size(), 1u) << "offers changed on the same day";
  after["ShopRefreshTime"] = 200;
  EXPECT_TRUE(DiffRecords(before, after).empty()) << "the daily redraw";
  // 50 is below the earlier 100, so this does not count as a redraw, and both the stamp and the
  // offers are reported.
  after["ShopRefreshTime"] = 50;
  EXPECT_EQ(DiffRecords(before, after).size(), 2u) << "a stamp moved back";
}

TEST(Soak, ThreeHoursWithRestartsEveryHalfHourStayHealthy) {
  SoakOptions o;
  o.hours = 3.0;
  o.restartEveryHours = 0.5;
  o.sampleEveryHours = 0.25;
  o.seed = 3;
  const TempFolder temp("game-soak-test");
  // RunSoak deletes this folder before and after the run, so it is a child of the temporary folder
  // and not that folder itself.
  o.dataDir = temp.Path() / "data";
  o.progress = false;
  const SoakResult r = RunSoak(o);
  std::fputs(FormatSummary(r).c_str(), stdout);
  ASSERT_TRUE(r.started);
  // Restarts fall due at 0.5, 1.0, 1.5, 2.0 and 2.5 hours. At 3.0 the loop takes its sample and
  // then ends before the restart check, which gives five restarts but twelve samples.
  EXPECT_EQ(r.restarts, 5);
  EXPECT_GT(r.taps, 1000);
  EXPECT_EQ(r.samples.size(), 12u);
  ASSERT_FALSE(r.samples.empty());
  EXPECT_GT(r.samples.back().record, 1) << "the bot made no progress";
  EXPECT_TRUE(r.Passed()) << FormatSummary(r);
}
