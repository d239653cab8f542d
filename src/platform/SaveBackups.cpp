/*
 * Keeps dated copies of a text in one folder, with the file name as the only record of when a copy
 * was taken. Add writes a copy and calls Prune, which works from List, and List admits only files
 * whose name StampOf can read back. The name format of StampText and the parsing in StampOf must
 * therefore change together.
 */
#include "platform/SaveBackups.h"

#include <algorithm>
#include <cstdio>
#include <set>
#include <system_error>

#include "platform/FileText.h"
#include "platform/Log.h"

namespace platform {
namespace {

constexpr const char* kExtension = ".json";

std::string StampText(DateTime t) {
  char out[32];
  // Zero padding keeps the stamp at 15 characters for four-digit years (month 3 gives 03), the
  // length StampOf counts on.
  std::snprintf(out, sizeof out, "%04d%02d%02d-%02d%02d%02d", t.Year(), t.Month(), t.Day(), t.Hour(), t.Minute(),
                t.Second());
  return out;
}

bool WriteWhole(const std::filesystem::path& file, std::string_view text) {
  std::filesystem::path temp = file;
  temp += ".tmp";
  std::FILE* out = std::fopen(temp.c_str(), "wb");
  if (!out) return false;
  bool ok = std::fwrite(text.data(), 1, text.size(), out) == text.size();
  ok = std::fflush(out) == 0 && ok;
  // The call stands left of the && so that the file is closed even after a failed write.
  ok = std::fclose(out) == 0 && ok;
  std::error_code error;
  if (ok) std::filesystem::rename(temp, file, error);
  if (!ok || error) {
    std::filesystem::remove(temp, error);
    return false;
  }
  return true;
}

}  // namespace

SaveBackups::SaveBackups(std::filesystem::path folder, std::string prefix)
    : SaveBackups(std::move(folder), std::move(prefix), Policy{}) {}

SaveBackups::SaveBackups(std::filesystem::path folder, std::string prefix, Policy policy)
    : folder_(std::move(folder)), prefix_(std::move(prefix)), policy_(policy) {}

std::optional<DateTime> SaveBackups::StampOf(const std::filesystem::path& file) const {
  const std::string name = file.filename().string();
  const std::string head = prefix_ + "-";
  // 15 is the stamp and 5 the ".json". A suffix such as "-2" makes the name longer and is not
  // parsed, so copies of one second share the same time.
  if (name.size() < head.size() + 15 + 5 || name.compare(0, head.size(), head) != 0) return std::nullopt;
  if (file.extension() != kExtension) return std::nullopt;
  int y, mo, d, h, mi, s;
  if (std::sscanf(name.c_str() + head.size(), "%4d%2d%2d-%2d%2d%2d", &y, &mo, &d, &h, &mi, &s) != 6)
    return std::nullopt;
  if (mo < 1 || mo > 12 || d < 1 || d > 31 || h > 23 || mi > 59 || s > 59) return std::nullopt;
  return DateTime::FromParts(y, mo, d, h, mi, s);
}

std::optional<std::filesystem::path> SaveBackups::Add(std::string_view text, DateTime now) {
  std::error_code error;
  std::filesystem::create_directories(folder_, error);
  // Two copies in one second get names in order.
  std::filesystem::path file;
  for (int n = 0; n < 100; ++n) {
    const std::string suffix = n == 0 ? "" : "-" + std::to_string(n);
    file = folder_ / (prefix_ + "-" + StampText(now) + suffix + kExtension);
    if (!std::filesystem::exists(file, error)) break;
  }
  if (!WriteWhole(file, text)) {
    Log::Error("Backup " + file.string() + " could not be written");
    return std::nullopt;
  }
  Prune(now);
  // Pruning may have removed the new copy itself, for example when newer copies already fill the
  // byte budget.
  if (!std::filesystem::exists(file, error)) return std::nullopt;
  return file;
}

std::vector<SaveBackups::Entry> SaveBackups::List() const {
  std::vector<Entry> entries;
  std::error_code error;
  for (std::filesystem::directory_iterator it(folder_, error), end; !error && it != end; it.increment(error)) {
    if (!it->is_regular_file(error)) continue;
    const auto stamp = StampOf(it->path());
    if (!stamp) continue;
    entries.push_back({it->path(), *stamp, it->file_size(error)});
  }
  // Newest first; names break ties (a later suffix is newer).
  std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
    if (a.taken != b.taken) return a.taken > b.taken;
    // Length is compared before the name because as plain text "-10" would sort below "-9"; the
    // longer suffix is the later one.
    return a.file.filename().string().size() != b.file.filename().string().size()
               ? a.file.filename().string().size() > b.file.filename().string().size()
               : a.file.filename() > b.file.filename();
  });
  return entries;
}

std::optional<std::string> SaveBackups::Read(const std::filesystem::path& file) const { return FileText::Read(file); }

// Marks copies by two rules, newest few and one per day, then takes marks away again to meet the
// byte budget. Only files from List are deleted, so others in the folder stay.
void SaveBackups::Prune(DateTime now) {
  const std::vector<Entry> entries = List();
  std::vector<bool> keep(entries.size(), false);
  for (std::size_t i = 0; i < entries.size() && static_cast<int>(i) < policy_.newest; ++i) keep[i] = true;
  const DateTime today = now.Date();
  std::set<std::int64_t> daysSeen;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const DateTime day = entries[i].taken.Date();
    const std::int64_t age = (today - day) / DateTime::TicksPerDay;
    // Today has age 0, so a policy of 7 days covers ages 0 to 6. A copy dated after today can be
    // kept only by the newest rule.
    if (age < 0 || age >= policy_.days) continue;
    // The entries run newest first, so the first one seen of a day is that day's newest.
    if (daysSeen.insert(day.Ticks()).second) keep[i] = true;
  }
  // Within the budget, newest first.
  std::uintmax_t total = 0;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    if (!keep[i]) continue;
    // The first marked copy stays even if it alone exceeds the budget. With a 4 MB limit and
    // copies of 3, 2 and 1 MB, the 2 MB one is dropped and the 1 MB one still fits.
    if (total + entries[i].bytes > policy_.maxBytes && total > 0) keep[i] = false;
    else total += entries[i].bytes;
  }
  std::error_code error;
  for (std::size_t i = 0; i < entries.size(); ++i)
    if (!keep[i]) std::filesystem::remove(entries[i].file, error);
}

}  // namespace platform
