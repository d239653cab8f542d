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

const char* const Usage =
    "usage: game-soak [--hours H] [--restart-every H] [--sample-every H] [--seed S] [--data-dir DIR] [--quiet]\n"
    "  --hours H          simulated hours of active play (default 72)\n"
    "  --restart-every H  quit and boot again from the save every H hours (default 3)\n"
    "  --sample-every H   nodes and memory are sampled every H hours (default 1)\n"
    "  --data-dir DIR     save folder, emptied first (default: a new folder under the temporary folder)\n";

// Accepts the text only if strtod consumed all of it and the result is above zero: "1.5" passes,
// while "3h", "" and "0" fail. `out` is overwritten even on failure, so callers must test the
// return value before using it.
bool Positive(const char* text, double& out) {
  char* end = nullptr;
  out = std::strtod(text, &end);
  return end && *end == '\0' && end != text && out > 0.0;
}

}  // namespace

// The exit status is 0 for a passed soak, 1 for a failed one and 2 for a bad command line, so a
// script can tell a failed run from one that never began.
int main(int argc, char** argv) {
  SoakOptions o;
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
    // The last argument has no value after it, so an option there ends in the usage error. The
    // folder and seed are matched before any number is parsed; an unknown name or a non-positive
    // number falls through to the final branch.
    bool ok = value != nullptr;
    if (ok && arg == "--data-dir") o.dataDir = value;
    else if (ok && arg == "--seed") o.seed = static_cast<std::uint32_t>(std::strtoul(value, nullptr, 10));
    else if (ok && Positive(value, number) && arg == "--hours") o.hours = number;
    else if (ok && Positive(value, number) && arg == "--restart-every") o.restartEveryHours = number;
    else if (ok && Positive(value, number) && arg == "--sample-every") o.sampleEveryHours = number;
    else {
      std::fprintf(stderr, "bad or unknown option %s\n%s", arg.c_str(), Usage);
      return 2;
    }
    // Steps over the value just used; --quiet takes none and continues before reaching this.
    ++i;
  }
  const SoakResult result = RunSoak(o);
  std::fputs(FormatSummary(result).c_str(), stdout);
  return result.Passed() ? 0 : 1;
}
