// A child process writes saves in a loop and is killed at random moments; each
// time the save must load and be exactly one of the states that were written.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <thread>

#include "platform/Log.h"
#include "platform/Paths.h"
#include "save/sRoot_SaveManager.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

// State number i written into every kind of field the record stores, so a
// save mixed from two writes cannot pass as either of them.
void WriteState(Save_Data& record, int i) {
  record.GemNum = i;
  record.PlayerLevel = i;
  record.Gold_L = static_cast<std::int64_t>(i) * 1'000'000'007LL;
  record.Language = "en" + std::to_string(i);
  record.List_PlayerWeapon = std::make_shared<std::vector<int>>(std::vector<int>{i, -i});
  // Enough entries that a write takes long enough to be cut in the middle.
  auto talents = std::make_shared<Save_TalentMap>();
  for (int t = 0; t < 400; ++t) (*talents)[4000 + t] = i + t;
  record.Dic_PlayerTalentList = talents;
}

// The state number of the record, 0 for the new record of a first start, -1
// when the record is not one of the written states.
int StateOf(const Save_Data& record) {
  const Save_Data fresh;
  if (record.GemNum == fresh.GemNum && record.PlayerLevel == fresh.PlayerLevel && !record.List_PlayerWeapon &&
      !record.Dic_PlayerTalentList)
    return 0;
  Save_Data expected;
  WriteState(expected, record.PlayerLevel);
  const bool same = record.GemNum == expected.GemNum && record.Gold_L == expected.Gold_L &&
                    record.Language == expected.Language && record.List_PlayerWeapon &&
                    *record.List_PlayerWeapon == *expected.List_PlayerWeapon && record.Dic_PlayerTalentList &&
                    *record.Dic_PlayerTalentList == *expected.Dic_PlayerTalentList;
  return same ? record.PlayerLevel : -1;
}

[[noreturn]] void WriteForever(const fs::path& folder) {
  platform::Log::SetConsoleEnabled(false);
  platform::Paths::SetDataFolder(folder);
  sRoot_SaveManager save;
  save.Awake();  // loads what the last run left, as a restart does
  int i = StateOf(*save.cDataSave);
  if (i < 0) ::_exit(3);
  for (;;) {
    WriteState(*save.cDataSave, ++i);
    save.SaveAll();
  }
}

TEST(CrashSafety, SaveLoadsAsAWrittenStateAfterEveryKill) {
  const TempFolder temp("crash_test");
  const fs::path& folder = temp.Path();
  platform::Paths::SetDataFolder(folder);

  constexpr int kKills = 220;
  const unsigned seed = static_cast<unsigned>(std::random_device{}());
  std::mt19937 rng(seed);
  std::uniform_int_distribution<int> delayMicros(200, 20000);
  int last = 0;
  int fromBackup = 0;
  int cutWrites = 0;
  for (int kill = 0; kill < kKills; ++kill) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) WriteForever(folder);
    std::this_thread::sleep_for(std::chrono::microseconds(delayMicros(rng)));
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself, status " << status;

    // A temp file left behind means the kill cut a write short.
    if (fs::exists(folder / "SaveData.json.tmp")) ++cutWrites;
    platform::LogCapture log;
    platform::SaveStore probe(folder / "SaveData.json");
    if (probe.LoadedFromBackup()) ++fromBackup;
    sRoot_SaveManager loader;
    loader.Awake();
    const int state = StateOf(*loader.cDataSave);
    ASSERT_GE(state, 0) << "kill " << kill << " (seed " << seed << ") left a save that was never written";
    // Never older than what the previous start saw: the backup is at most the state it loaded.
    ASSERT_GE(state, last) << "kill " << kill << " (seed " << seed << ")";
    ASSERT_EQ(log.Count(platform::LogLevel::Error), 0u) << log.Texts(platform::LogLevel::Error)[0];
    last = state;
  }
  RecordProperty("kills", kKills);
  RecordProperty("last_state", last);
  RecordProperty("loaded_from_backup", fromBackup);
  RecordProperty("cut_writes", cutWrites);
  std::cout << "kills " << kKills << ", writes cut short " << cutWrites << ", starts from the backup " << fromBackup
            << ", last state " << last << ", seed " << seed << "\n";
  for (const auto& entry : fs::directory_iterator(folder))
    EXPECT_EQ(entry.path().string().find(".broken"), std::string::npos) << entry.path();
  platform::Paths::SetDataFolder({});
}

}  // namespace
