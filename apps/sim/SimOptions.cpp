/*
 * Turns the command line into a filled set of options or one line of error text. Parse walks the
 * arguments once, left to right, and stops at the first bad one; numbers go through two strict
 * helpers that accept the whole text or nothing. An option given twice keeps its last value.
 */
#include "SimOptions.h"

#include <charconv>
#include <cstdlib>
#include <string_view>

namespace {

// strtod needs a terminated string, which a string_view does not promise, hence the copy. The end
// test refuses "8h", and the comparison with zero refuses negative numbers and NaN.
bool ToDouble(std::string_view text, double& out) {
  char* end = nullptr;
  const std::string copy(text);
  out = std::strtod(copy.c_str(), &end);
  return end && *end == '\0' && !copy.empty() && out >= 0.0;
}

// For an unsigned type from_chars takes no sign and reports overflow, so "-1" and "4294967296"
// fail; "1.5" fails because reading stops at the point.
bool ToSeed(std::string_view text, std::uint32_t& out) {
  const auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && p == text.data() + text.size();
}

}  // namespace

const char* SimOptions::Usage() {
  return "usage: dungeon-sim [--hours H] [--seed S] [--policy active|casual] [--restart-every H]\n"
         "                   [--data-dir DIR] [--out DIR] [--quiet] [--trace] [--help]\n"
         "\n"
         "Plays the real game headless (scene, panels, taps through the real input) at many times real\n"
         "speed and writes timeline.csv, summary.json and progress.svg to the output folder.\n"
         "\n"
         "  --hours H          simulated hours to play (default 8)\n"
         "  --seed S           seed of every random draw (default 1)\n"
         "  --policy NAME      active: taps a few times a second; casual: a ten-minute visit every four hours\n"
         "  --restart-every H  quit through the quit handler and start again from the save every H hours\n"
         "  --data-dir DIR     folder of the save file (an earlier run's folder continues it)\n"
         "  --out DIR          where timeline.csv, summary.json and progress.svg go (default sim-out)\n"
         "  --quiet            no progress bar and none of the game's log lines; only the summary\n"
         "  --trace            print what is on screen once per simulated minute\n"
         "  -h, --help         print this and exit\n"
         "\n"
         "The progress bar is drawn only when standard error is a terminal.\n"
         "exit codes: 0 played, 1 the game did not start or saves failed, 2 bad arguments\n"
         "example: dungeon-sim --hours 8 --seed 1 --policy active --out sim-out --quiet\n";
}

std::optional<SimOptions> SimOptions::Parse(int argc, char** argv, std::string& error) {
  SimOptions o;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    auto value = [&](std::string_view& out) {
      // "--out --quiet" is a forgotten value, not a folder named "--quiet".
      if (i + 1 >= argc || std::string_view(argv[i + 1]).rfind("--", 0) == 0) {
        error = std::string("missing value after ") + std::string(arg);
        return false;
      }
      // Moving i here keeps the loop from reading the value as an option. A single dash gets
      // through: "--hours -1" is refused later, by the number check.
      out = argv[++i];
      return true;
    };
    std::string_view v;
    if (arg == "--help" || arg == "-h") {
      // Returns at once, so arguments after it are not checked.
      o.help = true;
      return o;
    } else if (arg == "--trace") {
      o.trace = true;
    } else if (arg == "--quiet") {
      o.progress = false;
      o.quiet = true;
    } else if (arg == "--hours") {
      // A missing value has already filled error and that text is kept; the message here is for a
      // value that did not parse. Callers must pass error in empty.
      if (!value(v) || !ToDouble(v, o.hours)) return error.empty() ? (error = "bad --hours " + std::string(v) + " (a number of hours, 0 or more)", std::nullopt) : std::nullopt;
    } else if (arg == "--seed") {
      if (!value(v) || !ToSeed(v, o.seed)) return error.empty() ? (error = "bad --seed " + std::string(v) + " (a whole number, 0 to 4294967295)", std::nullopt) : std::nullopt;
    } else if (arg == "--policy") {
      if (!value(v)) return std::nullopt;
      o.policy = std::string(v);
      if (o.policy != "active" && o.policy != "casual") {
        error = "unknown policy \"" + o.policy + "\" (active, casual)";
        return std::nullopt;
      }
    } else if (arg == "--restart-every") {
      if (!value(v) || !ToDouble(v, o.restartEveryHours))
        return error.empty() ? (error = "bad --restart-every " + std::string(v) + " (a number of hours, 0 or more)", std::nullopt) : std::nullopt;
    } else if (arg == "--data-dir") {
      if (!value(v)) return std::nullopt;
      o.dataDir = std::string(v);
    } else if (arg == "--out") {
      if (!value(v)) return std::nullopt;
      o.outDir = std::string(v);
    } else {
      error = "unknown option " + std::string(arg);
      return std::nullopt;
    }
  }
  // Waits for the end of the loop because --out may come last: "--out runs/a" alone gives
  // runs/a/data. freshData lets Simulation::Run delete that folder first, while a folder named by
  // the user is continued.
  if (o.dataDir.empty()) {
    o.dataDir = o.outDir / "data";
    o.freshData = true;
  }
  return o;
}
