#pragma once
// One simulated run: boots the game, lets the bot play under a policy while
// time advances exactly, samples the progress every simulated minute and
// writes the report.
#include <cstdint>
#include <string>
#include <vector>

#include "SimOptions.h"
#include "Timeline.h"

struct SimSummary {
  double simulatedHours = 0.0;
  double wallSeconds = 0.0;
  double simSecondsPerWallSecond = 0.0;
  long peakMemoryKiB = 0;
  int restarts = 0;
  long long frames = 0;
  double microsPerFrame = 0.0;  // wall time per engine frame, the bot's own work included
  int taps = 0;
  double firstBossMinute = -1.0;  // first kill of a boss, as the game logs it
  int bossKills = 0;
  // Equipment that fights dropped, and the kills behind it (the game's statistics).
  long long piecesFound = 0, bossesKilled = 0, monstersKilled = 0;
  // What the bot's chores did.
  int boxesOpened = 0, piecesEquipped = 0, piecesSold = 0, levelsStrengthened = 0, talentsLearned = 0,
      offersBought = 0, dailyClaimed = 0, shopRefreshes = 0, missingScreens = 0;
  // Gold the first frame after each casual return shows over the last one
  // before leaving (offline pay plus what the boot grants).
  std::vector<std::int64_t> awayGold;
  // Save writes that failed (a full disk, a folder that cannot be written).
  int failedWrites = 0;
  // Values of the save that the start-up checks would refuse, as found before
  // each quit (one line per distinct first problem): play must write none.
  std::vector<std::string> saveProblems;
  TimelineRow last;
};

class Simulation {
 public:
  explicit Simulation(SimOptions options) : options_(std::move(options)) {}

  // Runs to the end and writes the three files; false when the game could not start.
  bool Run();
  const Timeline& Result() const { return timeline_; }
  const SimSummary& Summary() const { return summary_; }

 private:
  void Sample(double minute);
  void Trace(double minute) const;
  bool WriteReport() const;
  // The record as the game would write it now, against the save's value checks.
  void CheckSave();

  SimOptions options_;
  Timeline timeline_;
  SimSummary summary_;
  int deaths_ = 0;
  int lastLayer_ = -1;
};
