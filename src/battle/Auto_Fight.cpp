/*
 * Holds the auto-play flags in one static state that mirrors the file of the current data folder.
 * The public calls go through State(), which reloads when nothing is loaded yet or the folder has
 * changed, and changes to the flags are written out at once.
 */
#include "battle/Auto_Fight.h"

#include "platform/Paths.h"
#include "platform/SaveStore.h"
#include "save/Game_Statistics.h"

namespace {
struct AutoState {
  // The data folder the state was read from: a new folder (another save) reads its own.
  std::filesystem::path folder;
  bool loaded = false;
  bool on = false;
  bool offered = false;
  std::string stopReason;
};

AutoState& Raw() {
  static AutoState state;
  return state;
}

AutoState& State() {
  AutoState& state = Raw();
  // Load works on Raw() because calling State() from there would come back here.
  if (!state.loaded || state.folder != platform::Paths::DataFolder()) Auto_Fight::Load();
  return Raw();
}
}  // namespace

bool Auto_Fight::Offered() {
  // Once the offer is stored, the boss count is no longer asked.
  if (!State().offered && Game_Statistics::Get(Stat::BossesKilled) > 0) {
    State().offered = true;
    Write();
  }
  return State().offered;
}

bool Auto_Fight::On() { return State().on; }

bool Auto_Fight::Set_On(bool on) {
  if (on && !Offered()) return false;
  if (State().on == on) return true;
  State().on = on;
  if (on) State().stopReason.clear();
  Write();
  return true;
}

void Auto_Fight::Stop(const std::string& reason) {
  if (!State().on) return;
  State().on = false;
  State().stopReason = reason;
  Write();
}

std::string Auto_Fight::Take_StopReason() {
  std::string reason;
  // Hands the text over and empties it in one go; it is not in the file, so a restart drops it.
  reason.swap(State().stopReason);
  return reason;
}

std::filesystem::path Auto_Fight::File() { return platform::Paths::DataFolder() / FileName; }

void Auto_Fight::Load() {
  AutoState& state = Raw();
  state = AutoState{};
  state.loaded = true;
  state.folder = platform::Paths::DataFolder();
  platform::SaveStore store(File());
  if (!store.FileExists()) return;
  if (const auto v = store.LoadInt("Offered")) state.offered = *v != 0;
  // Needs Offered read first: a file with On but no offer loads as off.
  if (const auto v = store.LoadInt("On")) state.on = *v != 0 && state.offered;
}

void Auto_Fight::Write() {
  platform::SaveStore store(File());
  store.BeginBatch();
  store.SaveInt("Offered", State().offered ? 1 : 0);
  store.SaveInt("On", State().on ? 1 : 0);
  store.EndBatch();
}
