#include "save/sRoot_SaveManager.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <fstream>

#include "app/GameServices.h"
#include "platform/Clock.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Node.h"
#include "platform/Paths.h"
#include "platform/Resources.h"
#include "support/TempFolder.h"
#include "support/TestFiles.h"

namespace {

namespace fs = std::filesystem;
using platform::LogCapture;
using platform::LogLevel;

class SaveFixture : public testing::Test {
 protected:
  void SetUp() override { platform::Paths::SetDataFolder(folder); }
  void TearDown() override {
    GameServices::Stop();
    platform::Paths::SetDataFolder({});
    platform::Resources::ClearOverrides();
    platform::Clock::SetCurrent(nullptr);
  }

  fs::path File() const { return folder / "SaveData.json"; }
  platform::SaveStore FileStore() const { return platform::SaveStore(File()); }
  // Looked up afresh on each call, so after a Stop and Start it yields the record the new start
  // loaded. It needs a running manager, as neither pointer is checked.
  Save_Data& Record() { return *sRoot_SaveManager::instance->cDataSave; }

  TempFolder temp{std::string("save_test_") + testing::UnitTest::GetInstance()->current_test_info()->name()};
  const fs::path folder = temp.Path() / "data";  // made by the first save
};

TEST_F(SaveFixture, FirstStartWritesTheDefaults) {
  LogCapture log;
  GameServices::Start();
  // Compared as a whole list: an extra warning, another order or a changed character fails.
  EXPECT_EQ(log.Texts(LogLevel::Warning),
            (std::vector<std::string>{"==========>>Creat New SaveData", "==========>>Create SaveData Successful ：1"}));
  ASSERT_TRUE(fs::exists(File()));
  platform::SaveStore store = FileStore();
  EXPECT_EQ(store.LoadInt("GemNum"), 100);
  // The same starting amount is stored twice, as an int under Gold and as a long under Gold_L.
  EXPECT_EQ(store.LoadInt("Gold"), 100000);
  EXPECT_EQ(store.LoadLong("Gold_L"), 100000);
  EXPECT_EQ(store.LoadInt("NowDungeon"), 9000000);
  EXPECT_EQ(store.LoadInt("MaxDungeon"), 9000000);
  EXPECT_EQ(store.LoadInt("PlayerLevel"), 1);
  EXPECT_EQ(store.LoadInt("LogoutTime"), 0);
  EXPECT_EQ(store.LoadString("Language"), "en");
  // Absent lists and maps are written as null.
  EXPECT_EQ(store.Load("List_PlayerWeapon", Data_String::DataIntList), nlohmann::json(nullptr));
  EXPECT_EQ(store.Load("IiemUsedAttribute", Data_String::DataIntArray), nlohmann::json(nullptr));
  for (const char* key : {"Dic_PlayerItem", "Dic_PlayerEquipItem", "Dic_NowShop", "Dic_PlayerTalentList"})
    EXPECT_TRUE(store.KeyExists(key)) << key;
}

TEST_F(SaveFixture, SecondStartLoadsFieldByField) {
  GameServices::Start();
  Record().GemNum = 7;
  Record().Gold_L = 5'000'000'000LL;
  Record().PlayerLevel = 42;
  Record().List_PlayerWeapon = std::make_shared<std::vector<int>>(std::vector<int>{4004, 5001});
  Record().Array_PlayerStrengthen = std::make_shared<std::vector<int>>(8, 3);
  Record().Dic_PlayerTalentList = std::make_shared<Save_TalentMap>(Save_TalentMap{{4001, 2}, {4003, 1}});
  sRoot_SaveManager::instance->SaveAll();
  GameServices::Stop();

  LogCapture log;
  GameServices::Start();
  EXPECT_TRUE(log.Contains(LogLevel::Info, "Load  Successful !!!"));
  EXPECT_EQ(log.Count(LogLevel::Warning), 0u);
  EXPECT_EQ(Record().GemNum, 7);
  EXPECT_EQ(Record().Gold_L, 5'000'000'000LL);
  EXPECT_EQ(Record().PlayerLevel, 42);
  ASSERT_TRUE(Record().List_PlayerWeapon);
  EXPECT_EQ(*Record().List_PlayerWeapon, (std::vector<int>{4004, 5001}));
  ASSERT_TRUE(Record().Array_PlayerStrengthen);
  EXPECT_EQ(Record().Array_PlayerStrengthen->size(), 8u);
  ASSERT_TRUE(Record().Dic_PlayerTalentList);
  EXPECT_EQ(*Record().Dic_PlayerTalentList, (Save_TalentMap{{4001, 2}, {4003, 1}}));
  // Written as null on the first start, still null: their managers create them.
  EXPECT_FALSE(Record().Dic_PlayerItem);
  EXPECT_FALSE(Record().Dic_NowShop);
  EXPECT_FALSE(Record().IiemUsedAttribute);
}

TEST_F(SaveFixture, FileWithoutGold_LMigratesTheOldGoldSignExtended) {
  for (const int gold : {5000, -5}) {
    fs::remove_all(folder);
    {
      platform::SaveStore store = FileStore();
      store.BeginBatch();
      store.SaveInt("Gold", gold);
      store.SaveInt("GemNum", 33);
      store.EndBatch();
    }
    LogCapture log;
    GameServices::Start();
    // Play never spends below 0: a negative balance is migrated, then set right by the value checks.
    EXPECT_EQ(Record().Gold_L, static_cast<std::int64_t>(std::max(gold, 0)));
    EXPECT_EQ(Record().Gold, gold);
    EXPECT_EQ(Record().GemNum, 33);
    // Keys the file lacks keep their defaults.
    EXPECT_EQ(Record().NowDungeon, 9000000);
    EXPECT_TRUE(log.Contains(LogLevel::Info, "金币数据转存成功！"));
    GameServices::Stop();
  }
}

TEST_F(SaveFixture, UnreadableFileIsKeptAsideAndANewRecordStarts) {
  // An ofstream does not create missing folders, and SetUp leaves none. The temporary stream below
  // closes at the end of its statement, so the text is on disk before the start reads it.
  fs::create_directories(folder);
  { std::ofstream(File()) << "{ not json"; }
  LogCapture log;
  GameServices::Start();
  EXPECT_EQ(log.Count(LogLevel::Error), 1u);
  EXPECT_EQ(Record().GemNum, 100);
  // The damaged text survives unchanged under the new name, so nothing the player had is thrown
  // away.
  EXPECT_EQ(TestFiles::ReadText(folder / "SaveData.json.broken1"), "{ not json");
  // The new record was written in its place.
  EXPECT_EQ(FileStore().LoadInt("GemNum"), 100);
}

TEST_F(SaveFixture, QuitMovesTheLogoutStampWithOrWithoutAnOfflineAward) {
  auto clock = std::make_shared<platform::FakeClock>(platform::DateTime::FromParts(2024, 3, 4, 10, 0, 0));
  platform::Clock::SetCurrent(clock);
  GameServices::Start();
  // A quit at the login screen keeps the time away still to be paid.
  Record().LogoutTime = 1234;
  // Set_InPlay(true) has not been called yet, so this quit writes the record but leaves the stamp
  // at 1234.
  sRoot_SaveManager::instance->OnApplicationQuit();
  EXPECT_EQ(FileStore().LoadInt("LogoutTime"), 1234);

  Record().GemNum = 55;
  sRoot_SaveManager::instance->Set_InPlay(true);
  LogCapture log;
  sRoot_SaveManager::instance->OnApplicationQuit();
  EXPECT_TRUE(log.Contains(LogLevel::Info, "应用退出保存数据！"));
  // 2024-03-04 10:00:00 wall clock, counted from 1970-01-01 08:00:00. A run
  // whose login paid nothing still ends its time in the game here.
  EXPECT_EQ(FileStore().LoadInt("LogoutTime"), 1709517600);
  EXPECT_EQ(FileStore().LoadInt("GemNum"), 55);

  Record().LogoutTime = 1234;
  // With the flag set as well, the quit moves the stamp on by the 60 seconds the clock advanced
  // and also puts the flag back to 0.
  Record().IsReceived = 1;
  clock->AdvanceSeconds(60);
  sRoot_SaveManager::instance->OnApplicationQuit();
  EXPECT_EQ(FileStore().LoadInt("LogoutTime"), 1709517660);
  EXPECT_EQ(FileStore().LoadInt("IsReceived"), 0);
}

TEST_F(SaveFixture, DictionaryModeKeepsTheRecordUnderItsSlot) {
  // Built directly and woken by hand, without GameServices. SaveMode has to be set before Awake,
  // because Awake already loads or creates the record in that mode.
  sRoot_SaveManager writer;
  writer.SaveMode = 1;
  writer.Awake();  // new file: the record enters the slot map and is written
  writer.cDataSave->GemNum = 77;
  writer.SaveAll();
  EXPECT_TRUE(FileStore().KeyExists("Dic_GameSaveData"));

  sRoot_SaveManager reader;
  reader.SaveMode = 1;
  reader.Awake();
  EXPECT_EQ(reader.cDataSave->GemNum, 77);
  EXPECT_EQ(reader.Dic_GameSaveData.count("1"), 1u);
}

TEST_F(SaveFixture, DictionaryModeWithoutTheSlotKeepsTheFileAsideAndPlaysOn) {
  { FileStore().SaveInt("GemNum", 5); }
  sRoot_SaveManager reader;
  reader.SaveMode = 1;
  LogCapture log;
  reader.Awake();
  EXPECT_TRUE(log.Contains(LogLevel::Error, "存档已经被破坏！！"));
  EXPECT_EQ(reader.cDataSave->GemNum, 100);
  // The flat file holds GemNum but no slot map, so its 5 is not taken over. In contrast to the
  // unreadable-file case above, no replacement is on disk yet once the start is done.
  EXPECT_FALSE(fs::exists(File()));
  EXPECT_TRUE(fs::exists(folder / "SaveData.json.broken1"));
}

TEST_F(SaveFixture, SaveRequestsAreCountedAndTheArgumentIgnored) {
  GameServices::Start();
  sRoot_SaveManager& save = *sRoot_SaveManager::instance;
  // Three calls with the current record, null and no argument each add one to the counter; none of
  // them replaces the record.
  save.Save_SaveData(save.cDataSave);
  save.Save_SaveData(nullptr);
  save.Save_SaveData();
  EXPECT_EQ(save.SaveRequest, 3);
}

TEST_F(SaveFixture, PeriodicSaverWritesOncePerPeriodOnlyWhenAsked) {
  platform::Engine::Reset();
  int writes = 0;
  // Registered before the component exists, because adding the component already performs the
  // first write.
  platform::SaveStore::SetWriteListener([&](const fs::path&) { ++writes; });
  platform::Node* node = platform::Node::Create("GameRoot", platform::Engine::Root());
  sRoot_SaveManager* save = node->AddComponent<sRoot_SaveManager>();
  EXPECT_EQ(writes, 1);  // the first start writes its new record at once
  LogCapture log;
  save->Save_SaveData();
  save->Save_SaveData();
  save->Save_SaveData();
  // 29.9 seconds falls just short of the period and 30.1 just past it. The three requests end in
  // one write, which sets the counter back to 0.
  platform::Engine::Advance(29.9);
  EXPECT_EQ(writes, 1);
  platform::Engine::Advance(0.2);
  EXPECT_EQ(writes, 2);
  EXPECT_EQ(save->SaveRequest, 0);
  EXPECT_TRUE(log.Contains(LogLevel::Info, "每秒轮循保存成功！当前保存模式：0存档是否存在:True"));
  EXPECT_TRUE(log.ContainsSubstring(LogLevel::Info, "运行时间："));
  // No request: no write and no line.
  log.Clear();
  // Long enough for three more periods, so an unasked write would have had its chance.
  platform::Engine::Advance(90.0);
  EXPECT_EQ(writes, 2);
  EXPECT_TRUE(log.Entries().empty());
  platform::Engine::Reset();
  // The listener holds a reference to the local counter, so it must be gone before this function
  // returns.
  platform::SaveStore::SetWriteListener(nullptr);
}

TEST_F(SaveFixture, FlushWritesOnlyAPendingRequest) {
  GameServices::Start();
  int writes = 0;
  // Set after the start, so the write of the new record is not counted and the counter begins at
  // 0.
  platform::SaveStore::SetWriteListener([&](const fs::path&) { ++writes; });
  sRoot_SaveManager& save = *sRoot_SaveManager::instance;
  save.Flush_PendingSave();
  EXPECT_EQ(writes, 0);
  Record().GemNum = 9;
  save.Save_SaveData();
  save.Flush_PendingSave();
  EXPECT_EQ(writes, 1);
  EXPECT_EQ(save.SaveRequest, 0);
  EXPECT_EQ(FileStore().LoadInt("GemNum"), 9);
  // The flush before it consumed the request, so this one finds nothing pending and the count
  // stays at 1.
  save.Flush_PendingSave();
  EXPECT_EQ(writes, 1);
  platform::SaveStore::SetWriteListener(nullptr);
}

}  // namespace

namespace {

// Play can leave balances below zero (a last talent point buys a level that
// costs two); the next start must load them as they are, with no complaint.
// One point left buys a talent level that costs up to three.
TEST_F(SaveFixture, NegativeTalentPointsThatPlayMakesLoadAsSaved) {
  GameServices::Start();
  Record().ResidueTalentPoint = -2;
  sRoot_SaveManager::instance->SaveAll();
  GameServices::Stop();

  LogCapture log;
  GameServices::Start();
  EXPECT_EQ(Record().ResidueTalentPoint, -2);
  EXPECT_EQ(log.Count(LogLevel::Error), 0u);
  EXPECT_FALSE(fs::exists(folder / "SaveData.json.broken1"));
}

}  // namespace

// The page journals what the next write would hold: the same text, but no
// file is written, and nothing once an import or restore closed the save.
TEST_F(SaveFixture, SaveTextIsTheNextWriteWithoutWritingAndNothingOnceClosed) {
  GameServices::Start();
  sRoot_SaveManager& save = *sRoot_SaveManager::instance;
  const std::string onDisk = TestFiles::ReadText(File());
  Record().GemNum = 4321;
  // Taken after the change and before the write; the record must not change between the two, or
  // the texts would differ.
  const std::string text = save.Save_Text();
  EXPECT_EQ(TestFiles::ReadText(File()), onDisk) << "journalling writes no file";
  save.Save_Now();
  EXPECT_EQ(TestFiles::ReadText(File()), text) << "the journal holds what the write then wrote";
  EXPECT_EQ(FileStore().LoadInt("GemNum"), 4321);

  // From here on the text is empty instead of a stale copy of the record, so a journal cannot
  // bring back what an import replaced.
  save.Close_Writes();
  EXPECT_EQ(save.Save_Text(), "");
}
