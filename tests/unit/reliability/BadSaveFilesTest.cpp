// Damaged save files: the game starts, says what was wrong, keeps the bad
// file for inspection, keeps what can be trusted and never writes over it.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/GameServices.h"
#include "platform/Log.h"
#include "platform/Paths.h"
#include "platform/Resources.h"
#include "save/sRoot_SaveManager.h"

namespace {

namespace fs = std::filesystem;
using platform::LogCapture;
using platform::LogLevel;

std::string ReadText(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

class BadSaveFixture : public testing::Test {
 protected:
  void SetUp() override {
    folder = fs::temp_directory_path() / ("badsave_" + std::to_string(::getpid()) + "_" +
                                          testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(folder);
    fs::create_directories(folder);
    platform::Paths::SetDataFolder(folder);
  }
  void TearDown() override {
    GameServices::Stop();
    platform::Paths::SetDataFolder({});
    platform::Resources::ClearOverrides();
    fs::remove_all(folder);
  }
  fs::path File() const { return folder / "SaveData.json"; }
  void WriteFile(const std::string& text) const { std::ofstream(File(), std::ios::binary) << text; }
  Save_Data& Record() { return *sRoot_SaveManager::instance->cDataSave; }

  // A good save of the given gems and level, as text.
  static std::string GoodSave(int gems, int level) {
    return "{\"GemNum\":{\"type\":\"System.Int32\",\"value\":" + std::to_string(gems) +
           "},\"Gold_L\":{\"type\":\"System.Int64\",\"value\":777},"
           "\"PlayerLevel\":{\"type\":\"System.Int32\",\"value\":" +
           std::to_string(level) + "}}";
  }

  fs::path folder;
};

TEST_F(BadSaveFixture, UnreadableFileIsKeptAsideAndANewRecordStarts) {
  const std::string good = GoodSave(55, 9);
  const struct {
    const char* what;
    std::string text;
  } cases[] = {
      {"truncated", good.substr(0, good.size() / 2)},
      {"empty", ""},
      {"not JSON", "SaveData\x01\x02"},
      {"JSON but not an object", "[1,2,3]"},
  };
  for (const auto& c : cases) {
    fs::remove_all(folder);
    fs::create_directories(folder);
    WriteFile(c.text);
    LogCapture log;
    GameServices::Start();
    EXPECT_EQ(Record().GemNum, 100) << c.what;
    EXPECT_EQ(Record().PlayerLevel, 1) << c.what;
    ASSERT_EQ(log.Count(LogLevel::Error), 1u) << c.what;
    EXPECT_TRUE(log.ContainsSubstring(LogLevel::Error, "could not be read")) << c.what;
    sRoot_SaveManager::instance->SaveAll();
    GameServices::Stop();
    EXPECT_EQ(ReadText(folder / "SaveData.json.broken1"), c.text) << c.what;
    EXPECT_EQ(platform::SaveStore(File()).LoadInt("GemNum"), 100) << c.what;
  }
}

TEST_F(BadSaveFixture, UnreadableFileFallsBackToThePreviousSave) {
  GameServices::Start();
  Record().GemNum = 11;
  sRoot_SaveManager::instance->SaveAll();
  Record().GemNum = 22;
  sRoot_SaveManager::instance->SaveAll();
  GameServices::Stop();
  const std::string last = ReadText(File());
  WriteFile(last.substr(0, last.size() - 7));

  LogCapture log;
  GameServices::Start();
  EXPECT_EQ(Record().GemNum, 11);
  EXPECT_TRUE(log.ContainsSubstring(LogLevel::Error, "the previous save"));
  EXPECT_TRUE(fs::exists(folder / "SaveData.json.broken1"));
}

TEST_F(BadSaveFixture, WrongTypesUnderKnownKeysKeepTheirDefaultsAndTheRestLoads) {
  const std::string text =
      "{\"GemNum\":{\"type\":\"System.Int32\",\"value\":\"lots\"},"
      "\"PlayerLevel\":{\"type\":\"System.String\",\"value\":\"5\"},"
      "\"PlayerExp\":{\"type\":\"System.Int32\",\"value\":1e12},"
      "\"MaxDungeon\":7,"
      "\"NowDungeon\":{\"type\":\"System.Int32\",\"value\":9000005},"
      "\"Gold_L\":{\"type\":\"System.Int64\",\"value\":123},"
      "\"List_PlayerWeapon\":{\"type\":\"System.Collections.Generic.List`1[System.Int32]\",\"value\":[4004,\"x\"]},"
      "\"Dic_PlayerTalentList\":{\"type\":\"Dictionary<int,int>\",\"value\":[[4001,2],[\"a\",3],[4002,\"b\"],7]}}";
  WriteFile(text);
  LogCapture log;
  GameServices::Start();
  EXPECT_EQ(Record().GemNum, 100);
  EXPECT_EQ(Record().PlayerLevel, 1);
  EXPECT_EQ(Record().PlayerExp, 0);
  EXPECT_EQ(Record().MaxDungeon, 9000000);
  EXPECT_EQ(Record().NowDungeon, 9000005);
  EXPECT_EQ(Record().Gold_L, 123);
  EXPECT_FALSE(Record().List_PlayerWeapon);
  ASSERT_TRUE(Record().Dic_PlayerTalentList);
  EXPECT_EQ(*Record().Dic_PlayerTalentList, (Save_TalentMap{{4001, 2}}));
  ASSERT_EQ(log.Count(LogLevel::Error), 1u);
  const std::string line = log.Texts(LogLevel::Error)[0];
  for (const char* key : {"GemNum", "PlayerLevel", "PlayerExp", "MaxDungeon", "List_PlayerWeapon", "Dic_PlayerTalentList"})
    EXPECT_NE(line.find(key), std::string::npos) << key << " in " << line;
  EXPECT_EQ(line.find("NowDungeon"), std::string::npos) << line;
  // The file as it was is kept before anything is written over it.
  sRoot_SaveManager::instance->SaveAll();
  sRoot_SaveManager::instance->SaveAll();
  EXPECT_EQ(ReadText(folder / "SaveData.json.broken1"), text);
}

TEST_F(BadSaveFixture, AFileThatCannotBeMovedAsideIsNeverWrittenOver) {
  WriteFile("not json");
  // A read-only folder: the file can be neither renamed nor replaced.
  fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
  if (::access(folder.c_str(), W_OK) == 0) {
    fs::permissions(folder, fs::perms::owner_all);
    GTEST_SKIP() << "running with rights that ignore folder permissions";
  }
  LogCapture log;
  GameServices::Start();
  EXPECT_EQ(Record().GemNum, 100);
  sRoot_SaveManager::instance->SaveAll();
  GameServices::Stop();
  fs::permissions(folder, fs::perms::owner_all);
  EXPECT_EQ(ReadText(File()), "not json");
  EXPECT_TRUE(log.ContainsSubstring(LogLevel::Error, "nothing is saved over it"));
}

}  // namespace
