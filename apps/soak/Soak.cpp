#include "Soak.h"

#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <map>

#include <nlohmann/json.hpp>

#include "BotPlayer.h"
#include "HeadlessGame.h"
#include "core/Record_Json.h"
#include "core/sRoot_InitRoot.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Node.h"
#include "save/Save_Data.h"
#include "save/sRoot_SaveManager.h"
#include "skills/Buff_Data.h"
#include "skills/Buff_Manager.h"

#if defined(__SANITIZE_ADDRESS__)
// Comes from the AddressSanitizer runtime, so it can be linked only in builds with that sanitizer.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace {

// Stamps of the session itself: the quit handler moves the logout stamp and
// clears the award flag, the boot sets the login stamp.
bool IsSessionStamp(const std::string& field) {
  return field == "LoginTime" || field == "LogoutTime" || field == "IsReceived";
}

// Counts the node itself and all below it. Null gives 0, so a sample taken without a root still
// works.
long CountNodes(const platform::Node* node) {
  if (!node) return 0;
  long n = 1;
  for (const platform::Node* child : node->Children()) n += CountNodes(child);
  return n;
}

long ResidentKiB() {
#if !defined(__SANITIZE_ADDRESS__)
  // Freed blocks go back to the system first: the allocator keeps what a
  // restart's peak (two sets of tables) left free, and that is no growth.
  malloc_trim(0);
#endif
  // The program's own memory: resident pages less those backed by files. Code
  // pages of the program come in as new paths first run, and are no growth.
  std::ifstream statm("/proc/self/statm");
  long size = 0, resident = 0, shared = 0;
  if (!(statm >> size >> resident >> shared)) return 0;
  // statm counts in pages. With pages of 4096 bytes, 25600 resident and 5600 shared leave 20000
  // pages, or 80000 KiB.
  return (resident - shared) * (sysconf(_SC_PAGESIZE) / 1024);
}

long HeapKiB() {
#if defined(__SANITIZE_ADDRESS__)
  // Live allocations only: the sanitizer's quarantine of freed blocks would
  // otherwise count as growth.
  return static_cast<long>(__sanitizer_get_current_allocated_bytes() / 1024);
#else
  // Blocks in use, the large ones the allocator maps on their own included.
  const struct mallinfo2 info = mallinfo2();
  return static_cast<long>((info.uordblks + info.hblkhd) / 1024);
#endif
}

std::string Shorten(const std::string& text) {
  constexpr std::size_t Max = 160;
  return text.size() <= Max ? text : text.substr(0, Max) + "...";
}

// The record still belongs to the save manager. Callers fetch it anew each time and do not keep
// the pointer over a restart, which may replace the record.
const Save_Data* Record() {
  return sRoot_SaveManager::instance ? sRoot_SaveManager::instance->cDataSave.get() : nullptr;
}

}  // namespace

// Copies the fields into JSON, so the result outlives the quit that follows it. Without a record
// the object is empty, and a comparison then lists the other side's fields against "(absent)".
nlohmann::json SnapshotRecord() {
  nlohmann::json out = nlohmann::json::object();
  const Save_Data* record = Record();
  if (!record) return out;
  for (const auto& field : Save_Data::Fields()) out[std::string(field.name)] = field.ToJson(*record);
  return out;
}

// Compares two snapshots field by field and gives one line for each difference, long values
// shortened. Session stamps are left out because a restart changes them by design.
std::vector<std::string> DiffRecords(const nlohmann::json& before, const nlohmann::json& after) {
  std::vector<std::string> diffs;
  auto describe = [](const nlohmann::json& j, const std::string& key) {
    return j.contains(key) ? Shorten(j.at(key).dump()) : std::string("(absent)");
  };
  // The shop redraws its offers at the first start of a new day and moves its
  // stamp forward; only then may those two differ.
  const auto stamp = [](const nlohmann::json& j) {
    const auto it = j.find("ShopRefreshTime");
    return it != j.end() && it->is_number_integer() ? it->get<std::int64_t>() : 0;
  };
  // Only a stamp that moved forward excuses the shop fields. If it stayed the same or went back,
  // both are compared like the rest. A missing stamp counts as 0.
  const bool shopRedrawn = stamp(after) > stamp(before);
  // Collects the keys of both sides, so a field that exists on one side only is found too. The map
  // also lists each key once and in a fixed order.
  std::map<std::string, bool> keys;
  for (const auto& [key, value] : before.items()) keys[key] = true;
  for (const auto& [key, value] : after.items()) keys[key] = true;
  for (const auto& [key, unused] : keys) {
    if (IsSessionStamp(key)) continue;
    if (shopRedrawn && (key == "ShopRefreshTime" || key == "Dic_NowShop")) continue;
    // Presence is checked first because at() throws on a missing key.
    const bool same = before.contains(key) && after.contains(key) && before.at(key) == after.at(key);
    if (!same) diffs.push_back(key + ": " + describe(before, key) + " -> " + describe(after, key));
  }
  return diffs;
}

// Compares the peak of the last third with that of the middle third; the first third is ignored as
// warm-up. Of 10 samples, 0 to 2 are skipped, 3 to 6 form the middle and 7 to 9 the end. Fewer
// than three samples give the same empty answer as a flat series.
std::string FlatnessVerdict(const std::vector<long>& series, long margin, const char* what) {
  if (series.size() < 3) return {};
  const std::size_t third = series.size() / 3;
  const auto middleBegin = series.begin() + static_cast<std::ptrdiff_t>(third);
  const auto lastBegin = series.end() - static_cast<std::ptrdiff_t>(third);
  const long middle = *std::max_element(middleBegin, lastBegin);
  const long last = *std::max_element(lastBegin, series.end());
  // Allows 5 percent plus a fixed margin, which matters most for small figures. A middle peak of
  // 1000 with margin 50 gives 1000 + 50 + 50 = 1100, so 1101 is reported.
  const long limit = middle + middle / 20 + margin;
  if (last <= limit) return {};
  char text[200];
  std::snprintf(text, sizeof text, "%s not flat: peak %ld in the last third, %ld in the middle third (limit %ld)",
                what, last, middle, limit);
  return text;
}

// No text is exempt at present, so every error line counts as unexpected. A text accepted here
// would be counted by kind instead.
bool IsExpectedError(const std::string&) { return false; }

SoakResult RunSoak(const SoakOptions& options) {
  SoakResult result;
  const auto started = std::chrono::steady_clock::now();
  std::error_code ignored;
  std::filesystem::remove_all(options.dataDir, ignored);

  std::map<std::string, int> expected;
  const int sink = platform::Log::AddSink([&](const platform::LogEntry& entry) {
    if (entry.level == platform::LogLevel::Warning) ++result.warningLines;
    if (entry.level != platform::LogLevel::Error) return;
    ++result.errorLines;
    if (IsExpectedError(entry.text)) ++expected[entry.text];
    else if (result.unexpectedErrors.size() < 50) result.unexpectedErrors.push_back(entry.text);
  });

  {
    HeadlessGame game(options.dataDir, options.seed);
    BotPlayer bot(game, BotPlayer::Pace::Active);
    result.started = game.Boot() && sRoot_InitRoot::instance;
    if (result.started) {
      bot.Login();
      const double total = options.hours * 3600.0;
      const double restartEvery = options.restartEveryHours * 3600.0;
      const double sampleEvery = options.sampleEveryHours * 3600.0;
      double nextRestart = restartEvery > 0 ? restartEvery : total + 1.0;
      double nextSample = sampleEvery > 0 ? sampleEvery : total + 1.0;
      for (;;) {
        const double now = game.WallSeconds();
        // Sample before a restart due at the same moment: the end of a session
        // is where anything kept would show.
        if (now >= nextSample) {
          SoakSample s;
          s.hour = nextSample / 3600.0;
          s.session = result.restarts;
          s.nodes = CountNodes(platform::Engine::Root());
          s.rssKiB = ResidentKiB();
          s.heapKiB = HeapKiB();
          s.errors = result.errorLines;
          if (const Save_Data* record = Record()) {
            s.record = record->MaxDungeon % 100000;
            s.level = record->PlayerLevel;
            if (record->Dic_PlayerItem) s.bagRecords = static_cast<int>(record->Dic_PlayerItem->size());
          }
          const auto* root = sRoot_InitRoot::instance;
          if (root && root->buff_manager && root->buff_manager->manager_buffList) {
            const Buff_RecordTable& table = *root->buff_manager->manager_buffList;
            s.buffTargets = static_cast<long>(table.size());
            for (const auto& [target, records] : table)
              for (const auto& [id, record] : records)
                if (record) s.buffInstances += static_cast<long>(record->overlying_bufflist.size());
          }
          result.samples.push_back(s);
          if (options.progress)
            std::fprintf(stderr, "soak: %5.1f h  nodes %ld  rss %ld KiB  heap %ld KiB  errors %d  record %d  buffs %ld/%ld\n",
                         s.hour, s.nodes, s.rssKiB, s.heapKiB, s.errors, s.record, s.buffTargets, s.buffInstances);
          nextSample += sampleEvery;
        }
        if (now >= total) break;
        if (now >= nextRestart) {
          const nlohmann::json before = SnapshotRecord();
          game.Quit();
          if (!game.Boot() || !sRoot_InitRoot::instance) {
            result.saveMismatches.push_back("restart " + std::to_string(result.restarts + 1) +
                                            ": the game did not start again");
            break;
          }
          ++result.restarts;
          for (const std::string& diff : DiffRecords(before, SnapshotRecord()))
            result.saveMismatches.push_back("restart " + std::to_string(result.restarts) + ": " + diff);
          bot.Login();
          nextRestart += restartEvery;
          continue;
        }
        bot.Step();
      }
      result.hours = game.WallSeconds() / 3600.0;
      result.taps = bot.Taps();
    }
  }
  platform::Log::RemoveSink(sink);
  std::filesystem::remove_all(options.dataDir, ignored);

  for (const auto& [text, count] : expected) result.expectedErrorKinds.push_back(std::to_string(count) + " x " + text);
  std::vector<long> nodes, memory, resident;
  for (const SoakSample& s : result.samples) {
    nodes.push_back(s.nodes);
    memory.push_back(s.heapKiB);
    resident.push_back(s.rssKiB);
  }
  // A few dozen nodes come and go with what is on screen at the moment.
  // A sample can land while a boss's award panel lists the gear it dropped and
  // its banner shows: some hundred nodes that are gone a moment later.
  result.nodesVerdict = FlatnessVerdict(nodes, 150, "live node count");
  result.memoryVerdict = FlatnessVerdict(memory, 1024, "heap in use (KiB)");
#if !defined(__SANITIZE_ADDRESS__)
  // The sanitizer keeps freed blocks in a quarantine of up to 256 MB, so its
  // resident size grows by design; there the heap figure above decides.
  result.residentVerdict = FlatnessVerdict(resident, 2048, "resident memory (KiB)");
#endif
  result.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  return result;
}

// Numbers go through the fixed buffer, while error texts and mismatches are appended directly
// because their length is not bounded by it. Lines for verdicts appear only when there is
// something to report.
std::string FormatSummary(const SoakResult& r) {
  std::string out;
  char line[256];
  std::snprintf(line, sizeof line,
                "soak: %.1f simulated hours in %.0f s, %d restarts, %d taps, %d error lines (%zu unexpected), "
                "%d warnings, %zu save mismatches\n",
                r.hours, r.wallSeconds, r.restarts, r.taps, r.errorLines, r.unexpectedErrors.size(), r.warningLines,
                r.saveMismatches.size());
  out += line;
  out += "  hour  session  nodes  rss KiB  heap KiB  errors  record  level  bag  buff targets  buff instances\n";
  for (const SoakSample& s : r.samples) {
    // The field widths repeat those of the heading above, so a changed column has to be changed in
    // both.
    std::snprintf(line, sizeof line, "%6.1f  %7d  %5ld  %7ld  %8ld  %6d  %6d  %5d  %3d  %12ld  %14ld\n", s.hour,
                  s.session, s.nodes, s.rssKiB, s.heapKiB, s.errors, s.record, s.level, s.bagRecords, s.buffTargets,
                  s.buffInstances);
    out += line;
  }
  for (const std::string& e : r.expectedErrorKinds) out += "  expected error: " + e + "\n";
  for (const std::string& e : r.unexpectedErrors) out += "  UNEXPECTED ERROR: " + e + "\n";
  for (const std::string& m : r.saveMismatches) out += "  SAVE MISMATCH: " + m + "\n";
  if (!r.nodesVerdict.empty()) out += "  " + r.nodesVerdict + "\n";
  if (!r.memoryVerdict.empty()) out += "  " + r.memoryVerdict + "\n";
  if (!r.residentVerdict.empty()) out += "  " + r.residentVerdict + "\n";
  out += r.Passed() ? "soak: PASSED\n" : "soak: FAILED\n";
  return out;
}
