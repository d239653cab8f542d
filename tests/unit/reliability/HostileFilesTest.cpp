// Save files that are not what they seem: a pipe, a device, a file larger
// than any save, values no run writes. The start never blocks, never runs out
// of memory, keeps what it cannot use aside and plays the best copy it has.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "app/GameServices.h"
#include "items/Item_Data.h"
#include "platform/FileText.h"
#include "platform/Log.h"
#include "platform/SaveStore.h"
#include "save/Save_Archive.h"
#include "save/Save_Transfer.h"
#include "save/sRoot_SaveManager.h"
#include "support/TestFiles.h"
#include "support/TestWorld.h"

namespace {

namespace fs = std::filesystem;
using platform::LogCapture;
using platform::LogLevel;

class HostileFiles : public TestWorld {
 protected:
  HostileFiles() : TestWorld("hostile") {}

  fs::path File() const { return folder / "SaveData.json"; }
  fs::path Bak() const { return folder / "SaveData.json.bak"; }
  // A save whose gems tell the copies apart.
  static std::string Save(int gems, int level = 3) {
    return "{\"GemNum\":{\"type\":\"System.Int32\",\"value\":" + std::to_string(gems) +
           "},\"Gold_L\":{\"type\":\"System.Int64\",\"value\":777},"
           "\"NowDungeon\":{\"type\":\"System.Int32\",\"value\":9000002},"
           "\"PlayerLevel\":{\"type\":\"System.Int32\",\"value\":" +
           std::to_string(level) + "}}";
  }

  const fs::path folder = Folder();
};

TEST_F(HostileFiles, NoPlainFileUnderTheSaveNameIsReadAndEachIsKeptAside) {
  const struct {
    const char* what;
    void (*make)(const fs::path&);
  } cases[] = {
      // Opening a pipe for reading would wait for a writer forever.
      {"a pipe", [](const fs::path& file) { ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0); }},
      // Reading a device of endless zeros would never end (or run out of memory).
      {"a link to /dev/zero", [](const fs::path& file) { fs::create_symlink("/dev/zero", file); }},
      // Far beyond any save; sparse, so it costs no disk.
      {"a file over the size limit",
       [](const fs::path& file) {
         std::ofstream(file) << "{";
         fs::resize_file(file, platform::FileText::MaxBytes + 1);
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(folder);
    fs::create_directories(folder);
    c.make(File());
    TestFiles::WriteText(Bak(), Save(44));
    LogCapture log;
    GameServices::Start();
    EXPECT_EQ(Record().GemNum, 44) << "the previous save is played";
    EXPECT_TRUE(log.ContainsSubstring(LogLevel::Error, "could not be read; kept as"));
    sRoot_SaveManager::instance->Save_Now();
    GameServices::Stop();
    // The odd file itself is kept, not read through: the link still points at the device.
    const fs::path aside = folder / "SaveData.json.broken1";
    EXPECT_TRUE(fs::is_symlink(aside) || fs::exists(aside));
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(File())));
    EXPECT_EQ(platform::SaveStore(File()).LoadInt("GemNum"), 44);
  }
}

// A folder where nothing can be renamed (as one that is read-only): the
// unreadable save stays as it is, and the readable .bak beside it is played.
TEST_F(HostileFiles, AnUnreadableSaveThatCannotBeMovedPlaysTheBak) {
  TestFiles::WriteText(File(), "not json");
  TestFiles::WriteText(Bak(), Save(61, 7));
  for (int n = 1; n < 1000; ++n) std::ofstream(folder / ("SaveData.json.broken" + std::to_string(n))) << n;
  LogCapture log;
  GameServices::Start();
  EXPECT_EQ(Record().GemNum, 61);
  EXPECT_EQ(Record().PlayerLevel, 7);
  sRoot_SaveManager::instance->Save_Now();
  GameServices::Stop();
  EXPECT_EQ(TestFiles::ReadText(File()), "not json") << "never written over";
  EXPECT_EQ(TestFiles::ReadText(Bak()), Save(61, 7));
}

// A file that reads whole but holds values no run writes is kept aside like an
// unreadable one: the .bak when it passes, else the newest backup that does,
// and the player is told once.
TEST_F(HostileFiles, AStartUpFileWithImpossibleValuesFallsBackToTheBestEarlierCopy) {
  const std::string bad = Save(50, 1000000000);
  // 1: the .bak passes.
  TestFiles::WriteText(File(), bad);
  TestFiles::WriteText(Bak(), Save(12, 4));
  {
    LogCapture log;
    GameServices::Start();
    EXPECT_EQ(Record().PlayerLevel, 4);
    EXPECT_EQ(Record().GemNum, 12);
    EXPECT_TRUE(log.ContainsSubstring(LogLevel::Error, "PlayerLevel 1000000000 is no level of the game"));
    EXPECT_EQ(TestFiles::ReadText(folder / "SaveData.json.broken1"), bad);
    const std::string notice = Save_Transfer::Take_Notice();
    EXPECT_NE(notice.find("the previous save was loaded"), std::string::npos) << notice;
    EXPECT_EQ(Save_Transfer::Take_Notice(), "") << "told once";
    GameServices::Stop();
  }
  // 2: the .bak fails too; the newest backup that passes is used.
  fs::remove_all(folder);
  fs::create_directories(folder);
  auto backups = Save_Transfer::Backups();
  const auto archive = [](const std::string& save) {
    return Save_Archive::Write(nlohmann::json::parse(save), nlohmann::json::object(),
                               platform::DateTime::FromParts(2026, 12, 20, 9, 0, 0), 8 * 3600);
  };
  ASSERT_TRUE(backups.Add(archive(Save(30, 9)), platform::DateTime::FromParts(2026, 12, 20, 9, 0, 0)));
  ASSERT_TRUE(backups.Add(archive(Save(31, -4)), platform::DateTime::FromParts(2026, 12, 21, 9, 0, 0)));
  TestFiles::WriteText(File(), bad);
  TestFiles::WriteText(Bak(), Save(-5, 4));
  {
    GameServices::Start();
    EXPECT_EQ(Record().PlayerLevel, 9);
    EXPECT_EQ(Record().GemNum, 30);
    EXPECT_NE(Save_Transfer::Take_Notice().find("the backup of 2026-12-20 09:00"), std::string::npos);
    GameServices::Stop();
  }
  // The copy played is the file now; the next start reads it clean.
  LogCapture log;
  GameServices::Start();
  EXPECT_EQ(Record().PlayerLevel, 9);
  EXPECT_EQ(log.Count(LogLevel::Error), 0u);
}

// Base attributes a piece carries that its row does not give (a table
// update, or a hand edit) follow the row at start-up: the hero's totals
// count them as saved, so they are never kept.
TEST_F(HostileFiles, BaseAttributesOfASavedPieceFollowItsRow) {
  const fs::path fixture = fs::path(GAME_RESOURCE_DIR) / ".." / "tests" / "fixtures" / "saves" / "sim-active-200h.json";
  nlohmann::json save = nlohmann::json::parse(TestFiles::ReadText(fixture));
  int slot = -1;
  std::vector<int> row;
  for (auto& entry : save["Dic_PlayerEquipItem"]["value"]) {
    if (entry[1].is_null() || entry[1]["attribute_basedatalist"].empty()) continue;
    slot = entry[0].get<int>();
    row = entry[1]["attribute_basedatalist"].get<std::vector<int>>();
    entry[1]["attribute_basedatalist"][1] = 999999999;
    break;
  }
  ASSERT_GE(slot, 0) << "the long run wears scored gear";
  TestFiles::WriteText(File(), save.dump());
  LogCapture log;
  GameServices::Start();
  EXPECT_EQ(Record().Dic_PlayerEquipItem->at(slot)->attribute_basedatalist, row);
  EXPECT_EQ(Record().PlayerLevel, 1000) << "the save itself is kept";
  EXPECT_FALSE(fs::exists(folder / "SaveData.json.broken1"));
  EXPECT_EQ(log.Count(LogLevel::Error), 0u);
}

}  // namespace
