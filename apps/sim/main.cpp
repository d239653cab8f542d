// dungeon-sim: plays the real game headless at many times real speed and
// reports how a player would progress.
#include <cstdio>
#include <string>

#include "Simulation.h"
#include "platform/Log.h"

int main(int argc, char** argv) {
  std::string error;
  const auto options = SimOptions::Parse(argc, argv, error);
  if (!options) {
    std::fprintf(stderr, "dungeon-sim: %s\n\n%s", error.c_str(), SimOptions::Usage());
    return 2;
  }
  if (options->help) {
    std::fputs(SimOptions::Usage(), stdout);
    return 0;
  }
  if (options->quiet) platform::Log::SetConsoleEnabled(false);
  Simulation sim(*options);
  if (!sim.Run()) {
    std::fprintf(stderr, "dungeon-sim: the game did not start (see the log above)\n");
    return 1;
  }
  const auto& s = sim.Summary();
  std::printf("\n%g simulated hours in %.1f s (%.0f x real time), peak memory %ld KiB\n", s.simulatedHours,
              s.wallSeconds, s.simSecondsPerWallSecond, s.peakMemoryKiB);
  std::printf("%lld frames, %.1f us of wall time per frame (bot included), %d taps\n", s.frames, s.microsPerFrame,
              s.taps);
  std::printf("layer %d (record %d), level %d, gold %lld, gems %d, power %d, deaths %d, talents %d\n",
              s.last.layer, s.last.record, s.last.level, static_cast<long long>(s.last.gold), s.last.gems,
              s.last.power, s.last.deaths, s.last.talents);
  std::printf("report in %s\n", options->outDir.string().c_str());
  // A run that could not keep its progress, or wrote values the start-up
  // would refuse, did not play the game a player gets.
  int status = 0;
  if (s.failedWrites > 0) {
    std::fprintf(stderr, "dungeon-sim: %d save writes failed\n", s.failedWrites);
    status = 3;
  }
  for (const std::string& problem : s.saveProblems) {
    std::fprintf(stderr, "dungeon-sim: the save held a value the start-up refuses: %s\n", problem.c_str());
    status = 3;
  }
  return status;
}
