// game-soak: plays the real game for many simulated hours with restarts from
// the save, and fails on unexpected errors, a changed record or growth.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include <unistd.h>

#include "Soak.h"

namespace {

// The defaults quoted here repeat the initial values in SoakOptions and have to be changed
// together with them.
const char* const Usage =
    "usage: game-soak [--hours H] [--restart-every H] [--sample-every H] [--seed S] [--data-dir DIR] [--quiet]\n"
    "\n"
    "Plays the real game for many simulated hours, quitting and booting again from the save, and\n"
    "fails on an unexpected error in the log, a record that changed across a restart, or growth of\n"
    "nodes or memory.\n"
    "\n"
    "  --hours H          simulated hours of active play (default 72)\n"
    "  --restart-every H  quit and boot again from the save every H hours (default 3)\n"
    "  --sample-every H   nodes and memory are sampled every H hours (default 1)\n"
    "  --seed S           seed of every random draw (default 1)\n"
    "  --data-dir DIR     save folder, emptied first (default: a new folder under the temporary folder)\n"
    "  --quiet            no progress lines\n"
    "  -h, --help         print this and exit\n"
    "\n"
    "exit codes: 0 passed, 1 a check failed, 2 bad arguments\n"
    "example: game-soak --hours 24 --restart-every 3 --quiet\n";

// Returns the exit code for bad arguments, so main can refuse and leave in one statement.
int Refuse(const std::string& message) {
  std::fprintf(stderr, "game-soak: %s\n\n%s", message.c_str(), Usage);
  return 2;
}

// Leaves `out` untouched on failure. strtoull takes a minus sign and wraps the value, so
// "-18446744073709551615" would come out as 1 without the test of the first character. A number
// too large for strtoull comes back as its maximum and fails the 32-bit limit.
bool Seed(const char* text, std::uint32_t& out) {
  char* end = nullptr;
  const unsigned long long v = std::strtoull(text, &end, 10);
  if (!end || *end != '\0' || end == text || text[0] == '-' || v > 0xFFFFFFFFull) return false;
  out = static_cast<std::uint32_t>(v);
  return true;
}

// Writes `out` even when it returns false, so callers may use the number only after success.
// Trailing text as in "3h" is refused, and so is NaN, which fails the comparison with zero.
bool Positive(const char* text, double& out) {
  char* end = nullptr;
  out = std::strtod(text, &end);
  return end && *end == '\0' && end != text && out > 0.0;
}

}  // namespace

int main(int argc, char** argv) {
  SoakOptions o;
  // The process id keeps two runs at the same time from emptying each other's save folder.
  o.dataDir = std::filesystem::temp_directory_path() / ("game-soak-data-" + std::to_string(getpid()));
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    const char* value = i + 1 < argc ? argv[i + 1] : nullptr;
    double number = 0.0;
    if (arg == "--quiet") {
      o.progress = false;
      continue;
    }
    if (arg == "--help" || arg == "-h") {
      std::fputs(Usage, stdout);
      return 0;
    }
    // Unknown names are refused before the value is looked at, so a mistyped last option is called
    // unknown and not short of a value.
    const bool known = arg == "--data-dir" || arg == "--seed" || arg == "--hours" || arg == "--restart-every" ||
                       arg == "--sample-every";
    if (!known) return Refuse("unknown option " + arg);
    // "--hours --quiet" is refused here instead of taking the next option as a number. "--hours
    // -5" gets past this test and is refused by Positive.
    if (value == nullptr || std::strncmp(value, "--", 2) == 0) return Refuse("missing value after " + arg);
    // The order of this chain matters: the Positive condition also fills `number`, which the three
    // branches after it store.
    if (arg == "--data-dir") o.dataDir = value;
    else if (arg == "--seed") {
      if (!Seed(value, o.seed)) return Refuse("bad --seed " + std::string(value) + " (a whole number, 0 to 4294967295)");
    } else if (!Positive(value, number)) {
      return Refuse("bad " + arg + " " + value + " (a number of hours above 0)");
    } else if (arg == "--hours") o.hours = number;
    else if (arg == "--restart-every") o.restartEveryHours = number;
    else o.sampleEveryHours = number;
    // Steps over the value just used; the options without a value skip this through `continue`.
    ++i;
  }
  const SoakResult result = RunSoak(o);
  std::fputs(FormatSummary(result).c_str(), stdout);
  return result.Passed() ? 0 : 1;
}
