/*
 * Exercises the typed key-value save file on a real disk: values going out and coming back, the
 * write path with its temporary file and backup, and what loading does when a file is missing or
 * damaged. A save outside a batch writes the file straight away, and the file it replaces becomes
 * the backup. Tests often open a second store on the same path, because only that shows what is on
 * disk and not what the first store holds in memory. Damaged files are expected to be kept under a
 * .broken1 name.
 */
#include "platform/SaveStore.h"

#include <gtest/gtest.h>

#include <fstream>

#include "platform/Log.h"
#include "support/TempFolder.h"
#include "support/TestFiles.h"

namespace {

namespace fs = std::filesystem;
using platform::SaveStore;

std::string ReadText(const fs::path& file) { return TestFiles::ReadText(file); }

class SaveStoreFixture : public testing::Test {
 protected:
  // The listener is static and one test's lambda captures a local counter by reference, so it must
  // be gone before another test writes.
  void TearDown() override { SaveStore::SetWriteListener(nullptr); }
  TempFolder temp{std::string("savestore_") + testing::UnitTest::GetInstance()->current_test_info()->name()};
  const fs::path folder = temp.Path() / "save";  // not there until the first write
  const fs::path file = folder / (std::string("SaveData") + SaveStore::Extension);
};

TEST_F(SaveStoreFixture, EveryTypedValueRoundTrips) {
  {
    SaveStore store(file);
    EXPECT_FALSE(store.FileExists());
    // The smallest int is written as a subtraction because 2147483648 does not fit in an int
    // literal.
    EXPECT_TRUE(store.SaveInt("i", -2147483647 - 1));
    EXPECT_TRUE(store.SaveLong("l", 9223372036854775807LL));
    EXPECT_TRUE(store.SaveFloat("f", 0.1f));
    EXPECT_TRUE(store.SaveString("s", "金币 \"x\"\n"));
    EXPECT_TRUE(store.Save("a", "System.Int32[]", nlohmann::json::array({1, -2, 3})));
    EXPECT_TRUE(store.Save("n", "System.Int32[]", nullptr));
    EXPECT_TRUE(store.Save("m", "Dictionary<int,int>", nlohmann::json::parse("[[4001,2]]")));
  }
  SaveStore store(file);
  EXPECT_TRUE(store.FileExists());
  EXPECT_EQ(store.LoadInt("i"), -2147483647 - 1);
  EXPECT_EQ(store.LoadLong("l"), 9223372036854775807LL);
  // Compared exactly, not approximately: the float has to survive the trip through text without
  // losing a bit.
  EXPECT_EQ(store.LoadFloat("f"), 0.1f);
  EXPECT_EQ(store.LoadString("s"), "金币 \"x\"\n");
  EXPECT_EQ(store.Load("a", "System.Int32[]"), nlohmann::json::array({1, -2, 3}));
  EXPECT_EQ(store.Load("n", "System.Int32[]"), nlohmann::json(nullptr));
  EXPECT_EQ(store.Load("m", "Dictionary<int,int>"), nlohmann::json::parse("[[4001,2]]"));
}

TEST_F(SaveStoreFixture, MissingKeyOrOtherTypeLoadsNothing) {
  SaveStore store(file);
  store.SaveInt("Gold", 5);
  EXPECT_FALSE(store.KeyExists("Gold_L"));
  EXPECT_EQ(store.LoadLong("Gold_L"), std::nullopt);
  EXPECT_TRUE(store.KeyExists("Gold"));
  // The stored type must match the requested one; an int is not widened to a long, even though its
  // value would fit.
  EXPECT_EQ(store.LoadLong("Gold"), std::nullopt);
  EXPECT_EQ(store.LoadString("Gold"), std::nullopt);
}

TEST_F(SaveStoreFixture, WriteInterruptedBeforeTheRenameLeavesThePreviousFile) {
  SaveStore store(file);
  store.SaveInt("GemNum", 1);
  const std::string before = ReadText(file);
  // A folder where the temporary file should go makes the write fail before the rename.
  fs::create_directories(fs::path(file.string() + ".tmp"));
  platform::LogCapture log;
  EXPECT_FALSE(store.SaveInt("GemNum", 2));
  EXPECT_EQ(log.Count(platform::LogLevel::Error), 1u);
  EXPECT_EQ(ReadText(file), before);
  // A fresh store reads the disk, so this shows that the failed write of 2 left the old value of 1
  // in place.
  EXPECT_EQ(SaveStore(file).LoadInt("GemNum"), 1);
}

TEST_F(SaveStoreFixture, BatchWritesTheFileOnce) {
  int writes = 0;
  SaveStore::SetWriteListener([&](const fs::path&) { ++writes; });
  SaveStore store(file);
  store.BeginBatch();
  for (int i = 0; i < 30; ++i) store.SaveInt("k" + std::to_string(i), i);
  EXPECT_EQ(writes, 0);
  // Nothing reaches the disk during the batch, so the file does not exist until EndBatch writes
  // all thirty keys at once.
  EXPECT_FALSE(fs::exists(file));
  EXPECT_TRUE(store.EndBatch());
  EXPECT_EQ(writes, 1);
  EXPECT_EQ(SaveStore(file).LoadInt("k29"), 29);
}

TEST_F(SaveStoreFixture, EachWriteKeepsThePreviousFileAsTheBackup) {
  SaveStore store(file);
  store.SaveInt("GemNum", 1);
  // The first write has no earlier file to keep. After 1, 2 and 3 the file holds 3 and the backup
  // 2: one generation back, not the first value.
  EXPECT_FALSE(fs::exists(store.BackupFile()));
  store.SaveInt("GemNum", 2);
  store.SaveInt("GemNum", 3);
  EXPECT_EQ(SaveStore(store.BackupFile()).LoadInt("GemNum"), 2);
  EXPECT_EQ(SaveStore(file).LoadInt("GemNum"), 3);
}

TEST_F(SaveStoreFixture, BackupStandsInForAMissingOrUnreadableFile) {
  const struct {
    const char* what;
    const char* mainContent;  // nullptr: no file (a crash between the two renames)
    platform::LogLevel level;
  } cases[] = {
      {"missing", nullptr, platform::LogLevel::Warning},
      {"truncated", "{\"GemNum\":{\"type\":\"System.Int32\",\"val", platform::LogLevel::Error},
      {"empty", "", platform::LogLevel::Error},
  };
  for (const auto& c : cases) {
    // Also clears away the .broken1 of the previous case, so each case finds its own damaged file
    // under that same name.
    fs::remove_all(folder);
    {
      SaveStore writer(file);
      writer.SaveInt("GemNum", 1);
      // After two writes the backup holds 1 and the file 2, so loading 1 below proves that the
      // value came from the backup.
      writer.SaveInt("GemNum", 2);
    }
    fs::remove(file);
    // The temporary stream is closed at the end of the statement, so the content is on disk before
    // the store opens the file.
    if (c.mainContent) std::ofstream(file, std::ios::binary) << c.mainContent;
    // Started after the set-up writes, so only messages from loading are counted: a warning when
    // the file is missing, an error when it is damaged.
    platform::LogCapture log;
    SaveStore store(file);
    EXPECT_TRUE(store.FileExists()) << c.what;
    EXPECT_TRUE(store.LoadedFromBackup()) << c.what;
    EXPECT_EQ(store.LoadInt("GemNum"), 1) << c.what;
    EXPECT_EQ(log.Count(c.level), 1u) << c.what;
    if (c.mainContent) {
      EXPECT_EQ(ReadText(fs::path(file.string() + ".broken1")), c.mainContent) << c.what;
    }
    // The next write leaves the backup as it was and the bad file aside.
    store.SaveInt("GemNum", 5);
    EXPECT_EQ(SaveStore(store.BackupFile()).LoadInt("GemNum"), 1) << c.what;
    EXPECT_EQ(SaveStore(file).LoadInt("GemNum"), 5) << c.what;
    if (c.mainContent) {
      EXPECT_EQ(ReadText(fs::path(file.string() + ".broken1")), c.mainContent) << c.what;
    }
  }
}

TEST_F(SaveStoreFixture, UnreadableBackupIsKeptAsideToo) {
  fs::create_directories(folder);
  { std::ofstream(file, std::ios::binary) << "garbage"; }
  { std::ofstream(fs::path(file.string() + ".bak"), std::ios::binary) << "[1"; }
  platform::LogCapture log;
  SaveStore store(file);
  EXPECT_FALSE(store.FileExists());
  // One error for the file and one for its backup; with both unreadable the store starts empty.
  EXPECT_EQ(log.Count(platform::LogLevel::Error), 2u);
  EXPECT_EQ(ReadText(fs::path(file.string() + ".broken1")), "garbage");
  EXPECT_EQ(ReadText(fs::path(file.string() + ".bak.broken1")), "[1");
  // Two writes are needed here: the second one creates a new backup from the first, and even that
  // must leave both damaged files untouched.
  store.SaveInt("GemNum", 100);
  store.SaveInt("GemNum", 101);
  EXPECT_EQ(ReadText(fs::path(file.string() + ".broken1")), "garbage");
  EXPECT_EQ(ReadText(fs::path(file.string() + ".bak.broken1")), "[1");
}

TEST_F(SaveStoreFixture, CopyAsideKeepsTheFileAsItWasAndChangesNothing) {
  SaveStore store(file);
  store.SaveInt("GemNum", 7);
  const std::string before = ReadText(file);
  const auto copy = store.CopyAside();
  ASSERT_TRUE(copy);
  EXPECT_EQ(ReadText(*copy), before);
  EXPECT_EQ(ReadText(file), before);
  store.SaveInt("GemNum", 8);
  EXPECT_EQ(ReadText(*copy), before);

  // When the backup stood in, it is the backup that is kept.
  fs::remove(file);
  // The file went from 7 to 8 before it was removed, so the backup that stands in holds 7.
  SaveStore fromBackup(file);
  ASSERT_TRUE(fromBackup.LoadedFromBackup());
  const auto backupCopy = fromBackup.CopyAside();
  ASSERT_TRUE(backupCopy);
  EXPECT_EQ(ReadText(*backupCopy), ReadText(fromBackup.BackupFile()));
  EXPECT_EQ(backupCopy->filename().string(), "SaveData.json.bak.broken1");
}

TEST_F(SaveStoreFixture, UnreadableFileIsMovedAsideNeverOverwritten) {
  fs::create_directories(folder);
  // The last text is valid JSON but an array at the top level, which counts as unreadable just
  // like broken or empty text.
  for (const char* content : {"{ not json", "", "[1,2]"}) {
    fs::remove_all(folder);
    fs::create_directories(folder);
    { std::ofstream(file, std::ios::binary) << content; }
    platform::LogCapture log;
    SaveStore store(file);
    EXPECT_FALSE(store.FileExists()) << content;
    // There is no backup in this folder, so the damaged file is the only thing to report.
    EXPECT_EQ(log.Count(platform::LogLevel::Error), 1u) << content;
    EXPECT_EQ(ReadText(fs::path(file.string() + ".broken1")), content);
    store.SaveInt("GemNum", 100);
    EXPECT_EQ(ReadText(fs::path(file.string() + ".broken1")), content);
    EXPECT_EQ(SaveStore(file).LoadInt("GemNum"), 100);
  }
}

TEST_F(SaveStoreFixture, DeleteRemovesTheFileAndItsBackup) {
  SaveStore store(file);
  store.SaveInt("a", 1);
  // The second write brings the backup into being; without it the check that the backup is gone
  // would prove nothing.
  store.SaveInt("a", 2);
  store.DeleteFile();
  EXPECT_FALSE(fs::exists(store.BackupFile()));
  // A backup left behind would stand in for the missing file and bring the deleted data back.
  EXPECT_FALSE(SaveStore(file).FileExists());
  EXPECT_FALSE(store.FileExists());
  EXPECT_FALSE(fs::exists(file));
  // The open store must forget its values in memory too, not just remove the files.
  EXPECT_FALSE(store.KeyExists("a"));
}

}  // namespace
