// The pacing the shipped content promises (docs/balancing.md), checked by
// playing it with the bot through the real screens.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <vector>

#include "BotPlayer.h"
#include "HeadlessGame.h"
#include "platform/Log.h"
#include "Simulation.h"
#include "platform/SaveStore.h"
#include "save/Save_Data.h"
#include "save/sRoot_SaveManager.h"
#include "support/TempFolder.h"

namespace {

SimOptions Options(const std::string& policy, double hours, std::uint32_t seed) {
  SimOptions o;
  o.policy = policy;
  o.hours = hours;
  o.seed = seed;
  o.freshData = true;
  o.progress = false;
  return o;
}

SimOptions InFolder(SimOptions o, const std::filesystem::path& folder) {
  o.outDir = folder;
  o.dataDir = folder / "data";
  return o;
}

// Runs one simulation in a folder of its own, removed afterwards.
struct SimRun {
  SimRun(const std::string& name, SimOptions o)
      : folder("dungeon-sim-test-" + name), options(InFolder(std::move(o), folder.Path())), sim(options) {}
  TempFolder folder;
  SimOptions options;
  Simulation sim;
};

std::int64_t Gold() { return sRoot_SaveManager::instance->cDataSave->Gold_L; }

struct AwayPay {
  std::int64_t playedGold = 0;  // gold earned (before spending) in the minutes of play before leaving
  std::int64_t awayGold = 0;    // gold the return paid (with the idle gold of the login's seconds)
  bool offlineAward = false;    // the return paid an offline award (its log line)
};

// Plays `minutes` actively from a fresh save, leaves for `hours`, comes back.
AwayPay PlayThenLeave(double minutes, double hours, const std::string& name) {
  const TempFolder temp("dungeon-sim-test-" + name);
  const auto folder = temp.Path() / "data";  // made by the first start
  AwayPay pay;
  HeadlessGame game(folder, 3);
  BotPlayer bot(game, BotPlayer::Pace::Active);
  EXPECT_TRUE(game.Boot());
  bot.Login();
  std::int64_t last = Gold();
  while (game.WallSeconds() < minutes * 60) {
    bot.Step();
    pay.playedGold += std::max<std::int64_t>(0, Gold() - last);
    last = Gold();
  }
  const std::int64_t left = Gold();
  game.Quit();
  game.PassOffline(hours * 3600);
  platform::LogCapture log;
  EXPECT_TRUE(game.Boot());
  bot.Login();
  pay.awayGold = Gold() - left;
  pay.offlineAward = log.ContainsSubstring(platform::LogLevel::Info, "结算金币");
  game.Quit();
  return pay;
}

}  // namespace

TEST(Balance, AnActivePlayerMeetsTheFirstBossSoonAndKeepsProgressing) {
  SimRun run("active", Options("active", 1.0, 1));
  Simulation& sim = run.sim;
  ASSERT_TRUE(sim.Run());
  const auto& s = sim.Summary();
  const auto& rows = sim.Result().Rows();
  ASSERT_GE(rows.size(), 60u);
  // The first boss falls within ten minutes of active play.
  ASSERT_GE(s.firstBossMinute, 0.0) << "no boss was killed in an hour";
  EXPECT_LE(s.firstBossMinute, 10.0);
  // Defeats happen, but not every few rows.
  EXPECT_GE(s.last.deaths, 1) << "an hour of play without a defeat: the content is too easy";
  EXPECT_LE(s.last.deaths * 10, s.last.record) << "a defeat more often than every ten layers";
  // The run goes on after a defeat: deeper in the second half hour than in the first.
  EXPECT_GT(rows[60].record, rows[30].record) << "no new layer between minutes 30 and 60";
  auto firstDefeat = std::find_if(rows.begin(), rows.end(), [](const TimelineRow& r) { return r.deaths > 0; });
  if (firstDefeat != rows.end()) {
    const int after = firstDefeat->layer;
    EXPECT_GT(rows.back().layer, after + 10) << "the board did not move on after the defeat at minute "
                                             << firstDefeat->minute;
  }
  // The chores pace: gear worn, slots strengthened and talents learnt within the hour.
  EXPECT_GE(s.piecesEquipped, 1);
  EXPECT_GE(s.levelsStrengthened, 1);
  EXPECT_GE(s.talentsLearned, 1);
  // Gear tiers open by hero level (29, 48, 67, 85, 104, ...): after an hour
  // three to five are open, so neither stalled nor raced through.
  EXPECT_GE(rows[60].level, 48);
  EXPECT_LT(rows[60].level, 104);
  // The report a designer reads.
  for (const char* file : {"timeline.csv", "summary.json", "progress.svg"})
    EXPECT_GT(std::filesystem::file_size(run.options.outDir / file), 100u) << file;
}

// A run whose save cannot be written (a folder of that name stands where each
// write's temp file goes, as a full disk refuses it) says how many writes
// failed, and the program exits non-zero on it.
TEST(Balance, ARunThatCannotWriteItsSaveCountsTheFailedWrites) {
  const TempFolder folder("dungeon-sim-test-nowrite");
  SimOptions options = InFolder(Options("casual", 8.0, 5), folder.Path());
  options.freshData = false;
  std::filesystem::create_directories(options.dataDir / "SaveData.json.tmp" / "blocked");
  platform::SaveStore::ResetFailedWrites();
  Simulation sim(options);
  ASSERT_TRUE(sim.Run());
  EXPECT_GE(sim.Summary().failedWrites, 2) << "the casual player's quits all write";
  EXPECT_TRUE(sim.Summary().saveProblems.empty());
  platform::SaveStore::ResetFailedWrites();
}

TEST(Balance, ACasualPlayerProgressesOnShortVisits) {
  SimRun run("casual", Options("casual", 24.0, 2));
  Simulation& sim = run.sim;
  ASSERT_TRUE(sim.Run());
  const auto& s = sim.Summary();
  EXPECT_GE(s.restarts, 5);
  ASSERT_FALSE(s.awayGold.empty());
  // Every return pays for the time away.
  for (std::size_t i = 0; i < s.awayGold.size(); ++i) EXPECT_GT(s.awayGold[i], 0) << "return " << i + 1;
  EXPECT_GT(s.last.record, 30);
  EXPECT_GT(s.last.level, 5);
}

// Gold or gems gained in the minutes [from, to): the sum of the rises from one
// minute to the next (spending in the same minute nets out, so this is a floor).
template <class Field>
double Gained(const std::vector<TimelineRow>& rows, std::size_t from, std::size_t to, Field field) {
  double sum = 0;
  for (std::size_t i = std::max<std::size_t>(from, 1); i < std::min(to, rows.size()); ++i)
    sum += std::max<double>(0, static_cast<double>(field(rows[i]) - field(rows[i - 1])));
  return sum;
}

// Two months of a casual player (a ten-minute visit every four hours): the
// record moves every week, gold and gems are spent about as fast as they come,
// and the income never leaps from one day to the next.
TEST(Balance, TwoMonthsOfCasualPlayKeepMovingAndSpending) {
#ifndef NDEBUG
  // About a minute optimised, eight in a debug build: run it from the release tree.
  GTEST_SKIP() << "two simulated months need an optimised build (ctest --preset native-release -R TwoMonths)";
#endif
  constexpr int Days = 60;
  constexpr std::size_t Day = 24 * 60;
  SimRun run("casual-60d", Options("casual", Days * 24.0, 3));
  Simulation& sim = run.sim;
  ASSERT_TRUE(sim.Run());
  const auto& rows = sim.Result().Rows();
  ASSERT_GE(rows.size(), Days * Day);
  RecordProperty("record_day_60", rows[Days * Day - 1].record);
  auto gold = [](const TimelineRow& r) { return r.gold; };
  auto gems = [](const TimelineRow& r) { return static_cast<std::int64_t>(r.gems); };
  // The record rises in every week, the last (days 53 to 60) included.
  std::vector<int> weekEnds;
  for (int end = 7; end <= Days; end += 7) weekEnds.push_back(end);
  if (weekEnds.back() != Days) weekEnds.push_back(Days);
  for (const int end : weekEnds)
    EXPECT_GT(rows[end * Day - 1].record, rows[(end - 7) * Day].record)
        << "no new layer in days " << end - 7 << " to " << end;
  for (int d = 1; d <= Days; ++d) {
    const std::size_t endOfDay = d * Day - 1;
    // Nothing piles up: what is held is less than the week before brought in,
    // so the sinks spend it (checked once a week of history exists).
    if (d >= 8) {
      const double weekGold = Gained(rows, (d - 7) * Day, d * Day, gold);
      const double weekGems = Gained(rows, (d - 7) * Day, d * Day, gems);
      EXPECT_LT(static_cast<double>(rows[endOfDay].gold), weekGold) << "gold piles up on day " << d;
      EXPECT_LT(static_cast<double>(rows[endOfDay].gems), weekGems) << "gems pile up on day " << d;
    }
    // A day's gold is at most a few times the day before's.
    if (d >= 2) {
      const double today = Gained(rows, (d - 1) * Day, d * Day, gold);
      const double yesterday = Gained(rows, (d - 2) * Day, (d - 1) * Day, gold);
      EXPECT_LE(today, 8 * yesterday) << "gold leaps on day " << d << ": " << today << " after " << yesterday;
    }
  }
}

TEST(Balance, ADayAwayPaysAMeaningfulButCappedAmount) {
  const AwayPay eight = PlayThenLeave(10, 8, "away-8h");
  const AwayPay day = PlayThenLeave(10, 24, "away-24h");
  // Same seed, same play before leaving.
  ASSERT_EQ(eight.playedGold, day.playedGold);
  RecordProperty("away_8h_gold", std::to_string(eight.awayGold));
  RecordProperty("played_10min_gold", std::to_string(eight.playedGold));
  // Capped: a whole day away pays what eight hours do.
  EXPECT_EQ(day.awayGold, eight.awayGold);
  // Meaningful: a night away is worth at least ten minutes of active play at
  // that depth, and playing stays better than waiting: at most three hours' worth.
  EXPECT_GE(eight.awayGold, eight.playedGold) << "away " << eight.awayGold << ", played " << eight.playedGold;
  EXPECT_LE(eight.awayGold, eight.playedGold * 18) << "away " << eight.awayGold << ", played " << eight.playedGold;
}

// The time a session was played is never paid again as time away, even when
// its own login paid nothing.
TEST(Balance, ARestartWithNoTimeAwayPaysNothing) {
  const AwayPay none = PlayThenLeave(5, 0, "away-none");
  EXPECT_FALSE(none.offlineAward) << "paid " << none.awayGold;
  // Under a minute away is not paid either.
  const AwayPay short_ = PlayThenLeave(5, 50.0 / 3600, "away-short");
  EXPECT_FALSE(short_.offlineAward) << "paid " << short_.awayGold;
  // A minute away after such a session pays one minute, not the session.
  const AwayPay minute = PlayThenLeave(5, 61.0 / 3600, "away-minute");
  EXPECT_TRUE(minute.offlineAward);
  EXPECT_LT(minute.awayGold, minute.playedGold);
}

TEST(Balance, TheSameSeedPlaysTheSameGame) {
  SimRun runA("same-a", Options("active", 0.5, 7));
  SimRun runB("same-b", Options("active", 0.5, 7));
  Simulation& a = runA.sim;
  Simulation& b = runB.sim;
  ASSERT_TRUE(a.Run());
  ASSERT_TRUE(b.Run());
  ASSERT_EQ(a.Result().Rows().size(), b.Result().Rows().size());
  for (std::size_t i = 0; i < a.Result().Rows().size(); ++i) {
    const auto& x = a.Result().Rows()[i];
    const auto& y = b.Result().Rows()[i];
    EXPECT_TRUE(x.layer == y.layer && x.record == y.record && x.level == y.level && x.gold == y.gold &&
                x.gems == y.gems && x.power == y.power && x.deaths == y.deaths && x.talents == y.talents &&
                x.items == y.items)
        << "minute " << x.minute << " differs";
  }
  EXPECT_EQ(a.Summary().taps, b.Summary().taps);
}
