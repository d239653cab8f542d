/*
 * Holds one 64-bit total per Stat in a single shared state. Events raise the totals through Add
 * and Reach, while play time is the gap since playingSince, whose whole seconds FoldTime moves
 * into the TimePlayed total. Set_Playing, ToJson and Save fold first so that no finished second is
 * left out; Get only adds the open gap to its answer and stores nothing. Load and FromJson replace
 * all totals together.
 */
#include "save/Game_Statistics.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

#include "platform/Engine.h"
#include "platform/Paths.h"
#include "platform/SaveStore.h"

namespace {

constexpr std::size_t kCount = static_cast<std::size_t>(Stat::Count);

struct StatInfo {
  const char* key;
  const char* label;
};
// Rows are found by the enum's number, so they must stand in the order of Stat, and a new Stat
// needs its row at the same place. The keys name the stored values: after renaming one, its old
// total would read as 0.
constexpr StatInfo kInfo[kCount] = {
    {"TimePlayed", "Time played"},
    {"MonstersKilled", "Monsters killed"},
    {"BossesKilled", "Bosses killed"},
    {"Defeats", "Defeats"},
    {"DeepestLayer", "Deepest layer"},
    {"GoldEarned", "Gold earned"},
    {"GoldSpent", "Gold spent"},
    {"GemsEarned", "Gems earned"},
    {"GemsSpent", "Gems spent"},
    {"ItemsFound", "Items found"},
    {"StrengthenBought", "Strengthen levels bought"},
    {"OfflineSecondsPaid", "Offline time paid"},
    {"GearFound", "Gear found in fights"},
};

struct StatState {
  std::array<std::int64_t, kCount> values{};
  // Game time at which the uncounted play time began; negative when not in play.
  double playingSince = -1.0;
  StatState() {
    // The hook keeps a pointer to this object, which holds because the only instance is the static
    // one in State; it is registered once, at the first use.
    platform::Engine::AddResetHook([this] {
      values.fill(0);
      playingSince = -1.0;
    });
  }
};

StatState& State() {
  static StatState state;
  return state;
}

std::int64_t Saturating(std::int64_t a, std::int64_t b) {
  // Compares with the maximum less b, since a + b itself would already overflow. A total at the
  // limit stays there.
  if (b > 0 && a > std::numeric_limits<std::int64_t>::max() - b) return std::numeric_limits<std::int64_t>::max();
  return a + b;
}

}  // namespace

void Game_Statistics::Add(Stat stat, std::int64_t amount) {
  if (stat >= Stat::Count || amount <= 0) return;
  auto& value = State().values[static_cast<std::size_t>(stat)];
  value = Saturating(value, amount);
}

void Game_Statistics::Reach(Stat stat, std::int64_t value) {
  if (stat >= Stat::Count) return;
  auto& current = State().values[static_cast<std::size_t>(stat)];
  // A lower value leaves the mark alone: after 12, a Reach of 9 keeps 12.
  current = std::max(current, value);
}

std::int64_t Game_Statistics::Get(Stat stat) {
  if (stat >= Stat::Count) return 0;
  std::int64_t value = State().values[static_cast<std::size_t>(stat)];
  // The cast drops the fraction: in play since 10.0, a call at 13.7 adds 3.
  if (stat == Stat::TimePlayed && State().playingSince >= 0.0)
    value = Saturating(value, static_cast<std::int64_t>(platform::Engine::Time() - State().playingSince));
  return value;
}

const char* Game_Statistics::Key(Stat stat) { return stat < Stat::Count ? kInfo[static_cast<std::size_t>(stat)].key : ""; }

const char* Game_Statistics::Label(Stat stat) {
  return stat < Stat::Count ? kInfo[static_cast<std::size_t>(stat)].label : "";
}

// The start moves by just the seconds counted, so no time is lost or counted twice: since 10.0 and
// now 13.7, 3 goes into the total, the start becomes 13.0 and 0.7 waits.
void Game_Statistics::FoldTime() {
  StatState& s = State();
  if (s.playingSince < 0.0) return;
  const double now = platform::Engine::Time();
  // Whole seconds move into the count; the rest waits for the next fold.
  const double whole = std::floor(now - s.playingSince);
  if (whole <= 0.0) return;
  Add(Stat::TimePlayed, static_cast<std::int64_t>(whole));
  s.playingSince += whole;
}

void Game_Statistics::Set_Playing(bool playing) {
  // Must come before playingSince is overwritten, or the seconds since the last fold would be
  // lost. The part below one second is dropped here.
  FoldTime();
  State().playingSince = playing ? platform::Engine::Time() : -1.0;
}

nlohmann::json Game_Statistics::ToJson() {
  FoldTime();
  nlohmann::json out = nlohmann::json::object();
  for (std::size_t i = 0; i < kCount; ++i) out[kInfo[i].key] = State().values[i];
  return out;
}

bool Game_Statistics::FromJson(const nlohmann::json& values) {
  if (!values.is_object()) return false;
  std::array<std::int64_t, kCount> read{};
  for (std::size_t i = 0; i < kCount; ++i) {
    const auto it = values.find(kInfo[i].key);
    // An absent key leaves its total at 0 and is no refusal, so a set written before a statistic
    // existed still reads.
    if (it == values.end()) continue;
    // The unsigned test comes before the signed read, which would turn a number above INT64_MAX
    // into a negative one.
    if (!it->is_number_integer() || (it->is_number_unsigned() && it->get<std::uint64_t>() > INT64_MAX))
      return false;
    const std::int64_t v = it->get<std::int64_t>();
    if (v < 0) return false;
    read[i] = v;
  }
  // Reached only when all values have passed, so a refusal leaves the old totals untouched.
  State().values = read;
  // A running session counts on from now; the gap before belonged to the totals just replaced.
  if (State().playingSince >= 0.0) State().playingSince = platform::Engine::Time();
  return true;
}

std::filesystem::path Game_Statistics::File() { return platform::Paths::DataFolder() / FileName; }

void Game_Statistics::Load() {
  // Cleared ahead of the file test, so a missing file gives zeros and not the totals held before.
  State().values.fill(0);
  platform::SaveStore store(File());
  if (!store.FileExists()) return;
  std::array<std::int64_t, kCount> read{};
  // More lenient than FromJson: a negative number becomes 0 and a missing one stays 0, and the
  // rest still loads.
  for (std::size_t i = 0; i < kCount; ++i)
    if (const auto v = store.LoadLong(kInfo[i].key)) read[i] = std::max<std::int64_t>(0, *v);
  State().values = read;
}

bool Game_Statistics::Save(bool notice) {
  FoldTime();
  platform::SaveStore store(File());
  store.SetWriteNotice(notice);
  store.BeginBatch();
  for (std::size_t i = 0; i < kCount; ++i) store.SaveLong(kInfo[i].key, State().values[i]);
  return store.EndBatch();
}
