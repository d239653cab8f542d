#pragma once
// A long run of the real game with the active bot: quits through the quit
// handler and boots again from the save every so often, checks that the record
// comes back unchanged, that no unexpected error is logged, and that the live
// node count and memory stay flat.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

struct SoakOptions {
  double hours = 72.0;
  double restartEveryHours = 3.0;
  double sampleEveryHours = 1.0;
  std::uint32_t seed = 1;
  std::filesystem::path dataDir;  // the save folder; emptied first
  bool progress = true;           // one line per sample on stderr
};

struct SoakSample {
  double hour = 0.0;
  int session = 0;      // restarts before this sample
  long nodes = 0;       // every node under the root, hidden ones too
  long rssKiB = 0;      // resident set, less the pages backed by files
  long heapKiB = 0;     // bytes the allocator holds for the program
  int errors = 0;       // error lines so far
  int record = 0;       // deepest layer so far
  int level = 0;
  int bagRecords = 0;   // bag records (each has a cell on the bag screen)
  long buffTargets = 0;   // fighters with buff records (kept after they die)
  long buffInstances = 0; // effect instances held in those records
};

struct SoakResult {
  bool started = false;
  double hours = 0.0;
  double wallSeconds = 0.0;
  int restarts = 0;
  int taps = 0;
  int errorLines = 0;        // all error lines
  int warningLines = 0;
  std::vector<std::string> unexpectedErrors;  // error lines not on the expected list
  std::vector<std::string> expectedErrorKinds;  // expected ones seen, with counts
  std::vector<std::string> saveMismatches;      // "restart 3: Gold_L 120 -> 100"
  std::vector<SoakSample> samples;
  std::string nodesVerdict;  // empty when flat
  std::string memoryVerdict;
  std::string residentVerdict;  // judged only without the address sanitizer

  bool Passed() const {
    return started && unexpectedErrors.empty() && saveMismatches.empty() && nodesVerdict.empty() &&
           memoryVerdict.empty() && residentVerdict.empty();
  }
};

// The record as the save service writes it, one key per field.
nlohmann::json SnapshotRecord();
// Fields that differ, "name: before -> after" (long values shortened).
std::vector<std::string> DiffRecords(const nlohmann::json& before, const nlohmann::json& after);

// Empty when the series is flat: the first third is warm-up, and the last
// third's peak may not pass the middle third's by more than 5 % plus `margin`.
// Otherwise a sentence with the figures.
std::string FlatnessVerdict(const std::vector<long>& series, long margin, const char* what);

// Error lines a healthy run may write (none at present).
bool IsExpectedError(const std::string& text);

SoakResult RunSoak(const SoakOptions& options);
std::string FormatSummary(const SoakResult& result);
