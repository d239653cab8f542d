/*
 * Keeps the guide's progress in one process-wide state backed by a small file. Queries and changes
 * first go through Load, which reads the file once, and a change that alters something rewrites
 * the whole file. An engine reset clears the state, so the next query reads again.
 */
#include "ui/Game_Guide.h"

#include <array>
#include <cstddef>

#include "platform/Engine.h"
#include "platform/Paths.h"
#include "platform/SaveStore.h"

namespace {

constexpr std::size_t kSteps = static_cast<std::size_t>(GuideStep::Count);
// Entries follow the order of GuideStep, because the enum value is the index; a new step needs its
// key at the same position.
constexpr const char* kKeys[kSteps] = {"StartGold", "FrontRow", "Skill", "Rest", "Treasure", "StatCard"};

struct GuideState {
  bool loaded = false;
  bool skipped = false;
  std::array<bool, kSteps> done{};
  GuideState() {
    // A new run (or a test's reset) reads the file of its own data folder again.
    platform::Engine::AddResetHook([this] {
      loaded = skipped = false;
      done.fill(false);
    });
  }
};

GuideState& State() {
  static GuideState state;
  return state;
}

std::size_t Index(GuideStep step) { return static_cast<std::size_t>(step); }

}  // namespace

const char* Game_Guide::Key(GuideStep step) { return step < GuideStep::Count ? kKeys[Index(step)] : ""; }

std::filesystem::path Game_Guide::File() { return platform::Paths::DataFolder() / FileName; }

void Game_Guide::Load() {
  GuideState& s = State();
  if (s.loaded) return;
  // Set before the file check, so a missing file also counts as read and every step stays not
  // done.
  s.loaded = true;
  platform::SaveStore store(File());
  if (!store.FileExists()) return;
  s.skipped = store.LoadInt("Skipped").value_or(0) != 0;
  for (std::size_t i = 0; i < kSteps; ++i) s.done[i] = store.LoadInt(kKeys[i]).value_or(0) != 0;
}

void Game_Guide::Write() {
  const GuideState& s = State();
  platform::SaveStore store(File());
  store.BeginBatch();
  store.SaveInt("Skipped", s.skipped ? 1 : 0);
  for (std::size_t i = 0; i < kSteps; ++i) store.SaveInt(kKeys[i], s.done[i] ? 1 : 0);
  store.EndBatch();
}

bool Game_Guide::Done(GuideStep step) {
  // Out-of-range steps count as done, which keeps them from indexing past the array.
  if (step >= GuideStep::Count) return true;
  Load();
  return State().done[Index(step)];
}

void Game_Guide::Mark_Done(GuideStep step) {
  // Done also loads the file, so the Write below cannot replace saved steps with blanks.
  if (step >= GuideStep::Count || Done(step)) return;
  State().done[Index(step)] = true;
  Write();
}

bool Game_Guide::All_Done() {
  Load();
  for (bool done : State().done)
    if (!done) return false;
  return true;
}

bool Game_Guide::Skipped() {
  Load();
  return State().skipped;
}

void Game_Guide::Skip_All() {
  Load();
  if (State().skipped) return;
  State().skipped = true;
  Write();
}
