#pragma once
// The command line of dungeon-sim.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

struct SimOptions {
  double hours = 8.0;
  std::uint32_t seed = 1;
  std::string policy = "active";
  double restartEveryHours = 0.0;  // 0: never (the casual policy restarts per visit anyway)
  std::filesystem::path dataDir;    // empty: a fresh folder under the output folder
  bool freshData = false;           // the folder was not given: start from nothing
  std::filesystem::path outDir = "sim-out";
  bool progress = true;
  bool quiet = false;               // no progress bar and no log lines on the console
  bool trace = false;               // one line per simulated minute: what is on screen
  bool help = false;                // asked for the usage: nothing is played

  // The options, or nullopt with `error` set to one line saying what is wrong.
  static std::optional<SimOptions> Parse(int argc, char** argv, std::string& error);
  static const char* Usage();
};
