/*
 * Plays one run from boot to report. Run owns the game and the bot and loops on the game's own
 * wall clock: due samples first, then a visit's end or a restart, then one step of the bot.
 * Samples go into the timeline and running totals into the summary, which is completed after the
 * last quit because some counts are final only then. The save is checked before a quit, while its
 * data is still loaded.
 */
#include "Simulation.h"

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <fstream>

#include <nlohmann/json.hpp>

#include "BotPlayer.h"
#include "battle/sBattleCard_Logic.h"
#include "platform/Engine.h"
#include "platform/Node.h"
#include "HeadlessGame.h"
#include "core/sRoot_InitRoot.h"
#include "items/Item_Manager.h"
#include "player/Attribute_Manager.h"
#include "save/Game_Statistics.h"
#include "platform/SaveStore.h"
#include "save/Save_Check.h"
#include "save/Save_Data.h"
#include "save/sRoot_SaveManager.h"

namespace {

// Linux gives ru_maxrss in KiB, so nothing is converted. It is the peak of the whole process, not
// of this run alone.
long PeakMemoryKiB() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

// The carriage return redraws the same line. The first precision cuts the row of # signs and the
// second width pads the rest: 2 of 8 hours gives 10 signs and 30 spaces.
void ShowProgress(double done, double total) {
  const int width = 40;
  const int filled = static_cast<int>(width * done / total);
  std::fprintf(stderr, "\r[%.*s%*s] %5.1f / %g h", filled, "########################################",
               width - filled, "", done / 3600.0, total / 3600.0);
  std::fflush(stderr);
}

// The casual player: one visit of this length every `gap` of wall-clock time.
constexpr double CasualVisitSeconds = 10 * 60;
// Counted from the start of one visit to the start of the next, so the game is closed for 14400 -
// 600 = 13800 seconds.
constexpr double CasualGapSeconds = 4 * 3600;

std::int64_t CurrentGold() {
  return sRoot_SaveManager::instance && sRoot_SaveManager::instance->cDataSave
             ? sRoot_SaveManager::instance->cDataSave->Gold_L
             : 0;
}

}  // namespace

// The minute is only the row's label; the values are those of the game at the moment of the call.
// Without a loaded save the save's fields keep their defaults.
void Simulation::Sample(double minute) {
  TimelineRow row;
  row.minute = minute;
  row.deaths = deaths_;
  if (sRoot_SaveManager::instance && sRoot_SaveManager::instance->cDataSave) {
    const Save_Data& save = *sRoot_SaveManager::instance->cDataSave;
    // Only the low five digits count as the layer: 300012 gives 12.
    row.layer = save.NowDungeon % 100000;
    row.record = save.MaxDungeon % 100000;
    row.level = save.PlayerLevel;
    row.gold = save.Gold_L;
    row.gems = save.GemNum;
    row.talents = save.UsedTalentPoint;
    if (save.Dic_PlayerItem) row.items = static_cast<int>(save.Dic_PlayerItem->size()) - 1;
  }
  // The statistics live only while the game runs (a casual run is closed between visits).
  if (sRoot_InitRoot::instance) {
    summary_.piecesFound = Game_Statistics::Get(Stat::GearFound);
    summary_.bossesKilled = Game_Statistics::Get(Stat::BossesKilled);
    summary_.monstersKilled = Game_Statistics::Get(Stat::MonstersKilled);
  }
  // Read from the summary and not from the statistics, so the last known count stands when the
  // root is gone.
  row.pieces = static_cast<int>(summary_.piecesFound);
  if (sRoot_InitRoot::instance && sRoot_InitRoot::instance->attribute_manager)
    row.power = sRoot_InitRoot::instance->attribute_manager->Power;
  // A defeat is inferred from a layer lower than at the previous sample: 12 then 9 adds one. The
  // -1 that lastLayer_ starts with keeps the first sample out, and lastLayer_ must change only
  // after this test.
  if (lastLayer_ >= 0 && row.layer < lastLayer_) row.deaths = ++deaths_;
  if (options_.trace) Trace(minute);
  lastLayer_ = row.layer;
  timeline_.Add(row);
}

void Simulation::Trace(double minute) const {
  std::string panels;
  if (platform::Node* canvas = platform::Engine::Root()->Find("Canvas")) {
    for (platform::Node* layer : canvas->Children())
      for (platform::Node* panel : layer->Children())
        if (panel->ActiveInHierarchy()) panels += " " + panel->Name();
  }
  // With no board the line shows -1 cards, which sets it apart from an empty board.
  const auto* board = sBattleCard_Logic::intance;
  std::fprintf(stderr, "[%6.1f min] cards %d%s, on screen:%s\n", minute,
               board ? static_cast<int>(board->BattleCardList.size()) : -1,
               board && board->IsNextRowPending() ? " (next row pending)" : "", panels.c_str());
}

bool Simulation::Run() {
  const auto started = std::chrono::steady_clock::now();
  // Must come before HeadlessGame creates the folder. It also removes the clock file, so a fresh
  // run starts at offset 0.
  if (options_.freshData) {
    std::error_code ignored;
    std::filesystem::remove_all(options_.dataDir, ignored);
  }
  // A continued run goes on from the clock the earlier one stopped at, so
  // the save's stamps never lie in the future.
  const std::filesystem::path clockFile = options_.dataDir / "sim-clock.txt";
  double clockOffset = 0.0;
  if (std::ifstream in(clockFile); in) in >> clockOffset;
  // Written as a negation so that NaN is caught along with negative numbers.
  if (!(clockOffset >= 0.0)) clockOffset = 0.0;
  HeadlessGame game(options_.dataDir, options_.seed, clockOffset);
  BotPlayer bot(game, options_.policy == "casual" ? BotPlayer::Pace::Casual : BotPlayer::Pace::Active);
  if (!game.Boot() || !sRoot_InitRoot::instance) {
    std::fprintf(stderr, "dungeon-sim: the game root did not start\n");
    return false;
  }
  bot.Login();

  const double total = options_.hours * 3600.0;
  const double restartEvery = options_.restartEveryHours * 3600.0;
  // -1 switches timed restarts off, as the loop tests for a value above zero.
  double nextRestart = restartEvery > 0 ? restartEvery : -1.0;
  double nextSample = 0.0;
  double nextVisitEnd = CasualVisitSeconds;
  double nextProgress = 0.0;
  // A redirected run would fill its file with carriage-return frames.
  const bool drawProgress = options_.progress && isatty(STDERR_FILENO);

  while (game.WallSeconds() < total) {
    const double now = game.WallSeconds();
    // One step of the bot can pass several minutes. At second 185 with the next sample due at 120,
    // minutes 2 and 3 both get a row, with the same present state.
    while (now >= nextSample) {
      Sample(nextSample / 60.0);
      nextSample += 60.0;
    }
    if (options_.policy == "casual" && now >= nextVisitEnd) {
      // Away until the next visit: the game is closed, only the clock moves.
      const std::int64_t before = CurrentGold();
      CheckSave();
      game.Quit();
      // Cut to the time left: in a one-hour run the first visit ends near second 600, and about
      // 3000 seconds are passed instead of 13800.
      const double away = std::min(CasualGapSeconds - CasualVisitSeconds, total - now);
      game.PassOffline(away);
      // Samples while away show the state the player left.
      while (game.WallSeconds() >= nextSample && !timeline_.Empty()) {
        TimelineRow row = timeline_.Rows().back();
        row.minute = nextSample / 60.0;
        timeline_.Add(row);
        nextSample += 60.0;
      }
      // Leaves with the game closed, which is why the last sample and save check below ask whether
      // it is running.
      if (game.WallSeconds() >= total) break;
      game.Boot();
      ++summary_.restarts;
      bot.Login();
      summary_.awayGold.push_back(CurrentGold() - before);
      // The visit is timed from after the login, so time spent logging in does not shorten it.
      nextVisitEnd = game.WallSeconds() + CasualVisitSeconds;
      // Back to the top, so that samples that fell due and the end of the run are handled before
      // the bot acts.
      continue;
    }
    if (nextRestart > 0 && now >= nextRestart) {
      // Unlike a casual break, no offline time is passed between quit and boot.
      CheckSave();
      game.Quit();
      game.Boot();
      ++summary_.restarts;
      bot.Login();
      // Added to the planned time and not to now, so late restarts do not drift: every 2 hours
      // stays at 7200, 14400 and so on.
      nextRestart += restartEvery;
    }
    // Outside visits and restarts this is the only call that can move the clock, and the loop ends
    // only when the clock reaches the total.
    bot.Step();
    if (drawProgress && now >= nextProgress) {
      ShowProgress(now, total);
      // About 200 redraws in a run; for 8 hours that is one per 144 simulated seconds.
      nextProgress = now + total / 200.0;
    }
  }
  if (game.Running()) Sample(game.WallSeconds() / 60.0);
  if (drawProgress) {
    ShowProgress(total, total);
    std::fputc('\n', stderr);
  }
  if (game.Running()) CheckSave();
  game.Quit();
  // WallSeconds starts at zero in each run, so the old offset is added: a run that began at 28800
  // and played 28800 more stores 57600.
  if (std::ofstream out(clockFile); out) out << (clockOffset + game.WallSeconds()) << "\n";
  // Read after the quit, so that failures while closing count too.
  summary_.failedWrites = platform::SaveStore::FailedWrites();

  const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  summary_.simulatedHours = options_.hours;
  summary_.wallSeconds = wall;
  summary_.simSecondsPerWallSecond = wall > 0 ? total / wall : 0.0;
  summary_.peakMemoryKiB = PeakMemoryKiB();
  summary_.taps = bot.Taps();
  summary_.frames = game.Frames();
  summary_.microsPerFrame = game.Frames() > 0 ? wall * 1e6 / static_cast<double>(game.Frames()) : 0.0;
  summary_.firstBossMinute = bot.FirstBossMinute();
  summary_.bossKills = bot.BossKills();
  summary_.boxesOpened = bot.BoxesOpened();
  summary_.piecesEquipped = bot.PiecesEquipped();
  summary_.piecesSold = bot.PiecesSold();
  summary_.levelsStrengthened = bot.Strengthened();
  summary_.talentsLearned = bot.TalentsLearned();
  summary_.offersBought = bot.OffersBought();
  summary_.dailyClaimed = bot.DailyClaimed();
  summary_.shopRefreshes = bot.ShopRefreshes();
  summary_.missingScreens = bot.MissingScreens();
  if (!timeline_.Empty()) summary_.last = timeline_.Rows().back();
  // The result is also false when the CSV or the SVG could not be written, not only when the game
  // did not start.
  return WriteReport();
}

void Simulation::CheckSave() {
  sRoot_SaveManager* save = sRoot_SaveManager::instance;
  if (!save || !save->cDataSave) return;
  const std::string problem = Save_Check::Check(*save->cDataSave).First();
  if (problem.empty()) return;
  auto& seen = summary_.saveProblems;
  // A problem that lasts over many restarts is listed once.
  if (std::find(seen.begin(), seen.end(), problem) == seen.end()) seen.push_back(problem);
}

bool Simulation::WriteReport() const {
  std::filesystem::create_directories(options_.outDir);
  nlohmann::json j;
  j["policy"] = options_.policy;
  j["seed"] = options_.seed;
  j["hours"] = options_.hours;
  j["wall_seconds"] = summary_.wallSeconds;
  j["sim_seconds_per_wall_second"] = summary_.simSecondsPerWallSecond;
  j["peak_memory_kib"] = summary_.peakMemoryKiB;
  j["restarts"] = summary_.restarts;
  j["frames"] = summary_.frames;
  j["micros_per_frame"] = summary_.microsPerFrame;
  j["taps"] = summary_.taps;
  j["first_boss_minute"] = summary_.firstBossMinute;
  j["boss_kills"] = summary_.bossKills;
  j["chores"] = {{"boxes_opened", summary_.boxesOpened},       {"pieces_equipped", summary_.piecesEquipped},
                 {"pieces_sold", summary_.piecesSold},         {"levels_strengthened", summary_.levelsStrengthened},
                 {"talents_learned", summary_.talentsLearned}, {"offers_bought", summary_.offersBought},
                 {"daily_claimed", summary_.dailyClaimed},     {"shop_refreshes", summary_.shopRefreshes},
                 {"missing_screens", summary_.missingScreens}};
  j["away_gold"] = summary_.awayGold;
  const long long bosses = summary_.bossesKilled;
  // With no pieces found the ratio is 0 instead of a division by zero; 30 bosses and 12 pieces
  // give 2.5.
  j["pieces_found"] = {{"pieces", summary_.piecesFound},
                       {"boss_kills", bosses},
                       {"monster_kills", summary_.monstersKilled},
                       {"bosses_per_piece", summary_.piecesFound > 0 ? static_cast<double>(bosses) /
                                                                           static_cast<double>(summary_.piecesFound)
                                                                     : 0.0}};
  j["failed_writes"] = summary_.failedWrites;
  j["save_problems"] = summary_.saveProblems;
  const auto& l = summary_.last;
  j["final"] = {{"layer", l.layer}, {"record", l.record}, {"level", l.level}, {"gold", l.gold},
                {"gems", l.gems},   {"power", l.power},   {"deaths", l.deaths}, {"talents", l.talents},
                {"items", l.items}, {"pieces", l.pieces}};
  std::ofstream(options_.outDir / "summary.json") << j.dump(2) << "\n";
  char title[160];
  // The title goes into the SVG without escaping. That holds because Parse admits only two plain
  // words as policy.
  std::snprintf(title, sizeof title, "%s player, seed %u, %g h", options_.policy.c_str(), options_.seed,
                options_.hours);
  return timeline_.WriteCsv(options_.outDir / "timeline.csv") &&
         timeline_.WriteSvg(options_.outDir / "progress.svg", title);
}
