// Damaged save files: the game starts, says what was wrong, keeps the bad
// file for inspection, keeps what can be trusted and never writes over it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/GameBoot.h"
#include "app/GameServices.h"
#include "core/sRoot_InitRoot.h"
#include "items/Item_BaseData.h"
#include "items/Item_Manager.h"
#include "rewards/Shop_Data.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Paths.h"
#include "platform/Resources.h"
#include "save/sRoot_SaveManager.h"
#include "support/TestFiles.h"
#include "support/TestWorld.h"

namespace {

namespace fs = std::filesystem;
using platform::LogCapture;
using platform::LogLevel;

class BadSaveFixture : public TestWorld {
 protected:
  BadSaveFixture() : TestWorld("badsave") {}

  fs::path File() const { return folder / "SaveData.json"; }
  void WriteFile(const std::string& text) const { TestFiles::WriteText(File(), text); }

  // A good save of the given gems and level, as text.
  static std::string GoodSave(int gems, int level) {
    // Values sit in a type and value pair, the shape the loader expects; a bare value, as
    // MaxDungeon has in a later test, counts as damage. Cutting this text anywhere before its last
    // brace leaves JSON that does not parse.
    return "{\"GemNum\":{\"type\":\"System.Int32\",\"value\":" + std::to_string(gems) +
           "},\"Gold_L\":{\"type\":\"System.Int64\",\"value\":777},"
           "\"PlayerLevel\":{\"type\":\"System.Int32\",\"value\":" +
           std::to_string(level) + "}}";
  }

  // Members are built after the base class, so TestWorld is ready when Folder() is called. The
  // save, its kept copies and the probes below take their paths from here.
  const fs::path folder = Folder();
};

TEST_F(BadSaveFixture, UnreadableFileIsKeptAsideAndANewRecordStarts) {
  // 55 and 9 differ from the 100 gems and level 1 of a new record, so a truncated save that was
  // partly loaded would show in the checks.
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
    // Emptying the folder makes broken1 the first free name again and removes the save of the case
    // before, which could otherwise be loaded as a fallback.
    fs::remove_all(folder);
    fs::create_directories(folder);
    WriteFile(c.text);
    // The capture has to exist before Start, because the error is logged while loading. A new one
    // per case keeps the count of 1 below to this case.
    LogCapture log;
    GameServices::Start();
    EXPECT_EQ(Record().GemNum, 100) << c.what;
    EXPECT_EQ(Record().PlayerLevel, 1) << c.what;
    ASSERT_EQ(log.Count(LogLevel::Error), 1u) << c.what;
    EXPECT_TRUE(log.ContainsSubstring(LogLevel::Error, "could not be read")) << c.what;
    // The new record is written to the name the bad file had. The two checks after Stop then show
    // that this write replaced nothing: the old text is in broken1 and the 100 gems are in
    // SaveData.json.
    sRoot_SaveManager::instance->SaveAll();
    GameServices::Stop();
    EXPECT_EQ(TestFiles::ReadText(folder / "SaveData.json.broken1"), c.text) << c.what;
    // A separate SaveStore reads the file from disk, so the check does not lean on the record in
    // memory.
    EXPECT_EQ(platform::SaveStore(File()).LoadInt("GemNum"), 100) << c.what;
  }
}

TEST_F(BadSaveFixture, UnreadableFileFallsBackToThePreviousSave) {
  GameServices::Start();
  // Two saves are needed to have something to fall back on: the second puts 22 in the file and
  // leaves 11 as the previous save.
  Record().GemNum = 11;
  sRoot_SaveManager::instance->SaveAll();
  Record().GemNum = 22;
  sRoot_SaveManager::instance->SaveAll();
  GameServices::Stop();
  const std::string last = TestFiles::ReadText(File());
  // Losing its last 7 characters leaves the newest save unclosed, so 22 cannot be read and the
  // expected value is 11, not the new record's 100.
  WriteFile(last.substr(0, last.size() - 7));

  LogCapture log;
  GameServices::Start();
  EXPECT_EQ(Record().GemNum, 11);
  EXPECT_TRUE(log.ContainsSubstring(LogLevel::Error, "the previous save"));
  EXPECT_TRUE(fs::exists(folder / "SaveData.json.broken1"));
}

TEST_F(BadSaveFixture, WrongTypesUnderKnownKeysKeepTheirDefaultsAndTheRestLoads) {
  // The damage differs by key: text in an Int32, a String type on a number field, 1e12 where an
  // int ends at 2147483647, and a 7 with no type and value around it. NowDungeon and Gold_L are
  // sound and must load beside them.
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
  // One element that is no number costs the whole list, the good 4004 included, and the pointer
  // stays null.
  EXPECT_FALSE(Record().List_PlayerWeapon);
  ASSERT_TRUE(Record().Dic_PlayerTalentList);
  // A dictionary is judged pair by pair instead: [4001,2] stays, while the text key, the text
  // value and the lone 7 are dropped.
  EXPECT_EQ(*Record().Dic_PlayerTalentList, (Save_TalentMap{{4001, 2}}));
  // Six damaged keys still give a single error line, which has to name them all.
  ASSERT_EQ(log.Count(LogLevel::Error), 1u);
  const std::string line = log.Texts(LogLevel::Error)[0];
  for (const char* key : {"GemNum", "PlayerLevel", "PlayerExp", "MaxDungeon", "List_PlayerWeapon", "Dic_PlayerTalentList"})
    EXPECT_NE(line.find(key), std::string::npos) << key << " in " << line;
  EXPECT_EQ(line.find("NowDungeon"), std::string::npos) << line;
  // The file as it was is kept before anything is written over it.
  sRoot_SaveManager::instance->SaveAll();
  // Saving twice rules out that the old text survives merely as the previous save, which one write
  // could leave behind.
  sRoot_SaveManager::instance->SaveAll();
  EXPECT_EQ(TestFiles::ReadText(folder / "SaveData.json.broken1"), text);
}

TEST_F(BadSaveFixture, AFileThatCannotBeMovedAsideIsNeverWrittenOver) {
  WriteFile("not json");
  // Every name for keeping it aside is taken, so it cannot be moved.
  for (int n = 1; n < 1000; ++n) std::ofstream(folder / ("SaveData.json.broken" + std::to_string(n))) << n;
  LogCapture log;
  GameServices::Start();
  EXPECT_EQ(Record().GemNum, 100);
  // Both ways to the disk are tried, the ordinary save and the quit handler, and neither may touch
  // the file.
  sRoot_SaveManager::instance->SaveAll();
  sRoot_SaveManager::instance->OnApplicationQuit();
  GameServices::Stop();
  EXPECT_EQ(TestFiles::ReadText(File()), "not json");
  EXPECT_TRUE(log.ContainsSubstring(LogLevel::Error, "nothing is saved over it"));
  EXPECT_TRUE(log.ContainsSubstring(LogLevel::Error, "the save was not written"));
}

// Values no run writes, and no earlier copy to fall back on: the file is kept
// as it was, each bad value is set right (dropped, or the new record's), the
// player is told once, and the game plays on.
TEST_F(BadSaveFixture, AbsurdBagEntriesAreDroppedAndTheFileKept) {
  // 100001 is the one row in the table, so the saved ids 777777 and 424242 have nothing to refer
  // to.
  Table<Item_BaseData>("item_type", {"100001,Potion,3,0,0,d,999,0,0,0,0,0,0,g"});
  // A negative count, an item id no table knows, a null record, a record
  // without its row, a piece in a slot no table knows, and a slot past the eight.
  const std::string text =
      "{\"Dic_PlayerItem\":{\"type\":\"Dictionary<int,Item_Data>\",\"value\":["
      "[5,{\"serialid\":5,\"overNum\":-3,\"item_basedata\":{\"id\":100001}}],"
      "[9,{\"serialid\":9,\"overNum\":2,\"item_basedata\":{\"id\":777777}}],"
      "[11,null],[12,{\"serialid\":12,\"overNum\":1}],"
      "[14,{\"serialid\":14,\"overNum\":4,\"item_basedata\":{\"id\":100001}}]]},"
      "\"Dic_PlayerEquipItem\":{\"type\":\"Dictionary<int,Item_Data>\",\"value\":["
      "[0,{\"serialid\":20,\"overNum\":1,\"item_basedata\":{\"id\":424242,\"type\":1}}],[40,null]]},"
      "\"Array_PlayerStrengthen\":{\"type\":\"System.Int32[]\",\"value\":[3]}}";
  WriteFile(text);
  LogCapture log;
  StartServices();
  Build({Part::Item});
  Item_Manager& items = *Root().item_Manager;
  EXPECT_TRUE(log.ContainsSubstring(LogLevel::Error, "bag entry 5 has a count of -3"));
  std::vector<int> serials;
  for (const auto& [serial, item] : *items.Player_itemList) serials.push_back(serial);
  EXPECT_EQ(serials, (std::vector<int>{0, 14})) << "the sound entry stays, with its row";
  // The save holds just the row's id; the name can only have come from the table.
  EXPECT_EQ(items.Player_itemList->at(14)->item_basedata->name, "Potion");
  // A bad piece in a known slot leaves the slot there but empty, whereas the unknown slot 40 is
  // removed with its key.
  EXPECT_FALSE(items.Player_equipList->at(0));
  EXPECT_EQ(items.Player_equipList->count(40), 0u);
  // The saved array had one value, and it is filled up to the eight slots.
  EXPECT_EQ(items.Array_PlayerStrengthen->size(), 8u);
  EXPECT_EQ(TestFiles::ReadText(folder / "SaveData.json.broken1"), text);
  // New serials continue above the ones left.
  EXPECT_GT(items.Record_serialid(), 14);
  // The new item's serial is looked up again after the restart, so it must have gone through the
  // mended save and back.
  const auto added = items.AddItem(100001, 1);
  ASSERT_TRUE(added);
  Restart([this] {
    StartServices();
    Build({Part::Item});
  });
  EXPECT_TRUE(Root().item_Manager->Player_itemList->count(added->serialid));
  EXPECT_FALSE(fs::exists(folder / "SaveData.json.broken2")) << "the mended save reads clean";
}

TEST_F(BadSaveFixture, AbsurdRecordValuesAreSetRightAndTheFileKept) {
  const std::string text =
      "{\"PlayerLevel\":{\"type\":\"System.Int32\",\"value\":1000000000},"
      "\"PlayerExp\":{\"type\":\"System.Int32\",\"value\":-100},"
      "\"PlayerNowLife\":{\"type\":\"System.Int32\",\"value\":-1},"
      "\"NowDungeon\":{\"type\":\"System.Int32\",\"value\":1000000000},"
      "\"MaxDungeon\":{\"type\":\"System.Int32\",\"value\":9099999},"
      "\"ResidueTalentPoint\":{\"type\":\"System.Int32\",\"value\":2147483647},"
      "\"GemNum\":{\"type\":\"System.Int32\",\"value\":-999999},"
      "\"Gold_L\":{\"type\":\"System.Int64\",\"value\":-5000000000},"
      "\"LogoutTime\":{\"type\":\"System.Int32\",\"value\":-2147483648},"
      "\"Language\":{\"type\":\"System.String\",\"value\":\"\"},"
      "\"Array_DailyReceiedDay\":{\"type\":\"System.Int32[]\",\"value\":[1,7]},"
      "\"IiemUsedAttribute\":{\"type\":\"System.Int32[]\",\"value\":[5]},"
      "\"Array_PlayerStrengthen\":{\"type\":\"System.Int32[]\",\"value\":[-4,9999,1,1,1,1,1,1]},"
      "\"List_PlayerWeapon\":{\"type\":\"System.Collections.Generic.List`1[System.Int32]\",\"value\":[-1,99999999,0,4004]},"
      "\"Dic_PlayerTalentList\":{\"type\":\"Dictionary<int,int>\",\"value\":[[-1,99999],[4001,99]]},"
      "\"Dic_NowShop\":{\"type\":\"Dictionary<int,Shop_Data>\",\"value\":[[1,{\"isSell\":1,\"shop_basedata\":"
      "{\"id\":1,\"itemid\":100011,\"sellnum\":1,\"costtype\":1,\"costvalue\":-100000000}}]]}}";
  WriteFile(text);
  // This test starts the whole game through GameBoot, so the engine is reset before each start and
  // at the end to carry nothing over.
  platform::Engine::Reset();
  LogCapture log;
  ASSERT_TRUE(GameBoot::Start());
  // The first bad field is named.
  EXPECT_TRUE(log.ContainsSubstring(LogLevel::Error, "holds values no game writes: GemNum -999999 is out of range"));
  const Save_Data& loaded = Record();
  // Fields are mended in different ways: the impossible level and NowDungeon go back to the new
  // record's values, while MaxDungeon 9099999 is lowered to the deepest layer, 9020009.
  EXPECT_EQ(loaded.PlayerLevel, 1);
  EXPECT_EQ(loaded.PlayerExp, 0);
  EXPECT_EQ(loaded.PlayerNowLife, 0);
  EXPECT_EQ(loaded.NowDungeon, 9000000);
  EXPECT_EQ(loaded.MaxDungeon, 9020009) << "as deep as the layers go";
  // Negative gems become 0, not the 100 a new record starts with.
  EXPECT_EQ(loaded.GemNum, 0);
  EXPECT_EQ(loaded.Gold_L, 0);
  EXPECT_EQ(loaded.ResidueTalentPoint, 0);
  EXPECT_EQ(loaded.Language, "en");
  // Elements of the right type but with impossible values are dropped one at a time, so 4004
  // stays, unlike the list with a text element above.
  EXPECT_EQ(*loaded.List_PlayerWeapon, std::vector<int>{4004});
  // Strengthen levels are held between 0 and 300: -4 becomes 0, 9999 becomes 300 and the six ones
  // stay.
  EXPECT_EQ(*loaded.Array_PlayerStrengthen, (std::vector<int>{0, 300, 1, 1, 1, 1, 1, 1}));
  EXPECT_EQ(loaded.Dic_PlayerTalentList->at(4001), 40) << "its last level";
  EXPECT_EQ(loaded.Dic_PlayerTalentList->count(-1), 0u);
  // The shop draws a stock of its own rows.
  ASSERT_TRUE(loaded.Dic_NowShop);
  // The saved offer cost -100000000, so keeping it would fail here.
  for (const auto& [id, offer] : *loaded.Dic_NowShop) EXPECT_GE(offer->shop_basedata->costvalue, 0) << id;
  EXPECT_EQ(TestFiles::ReadText(folder / "SaveData.json.broken1"), text);
  platform::Engine::Advance(35.0);
  platform::Engine::Quit();
  platform::Engine::Reset();
  // The record reads back clean: nothing more is kept aside.
  ASSERT_TRUE(GameBoot::Start());
  // broken1 remains from the first start, so a second mending would show up as broken2.
  EXPECT_FALSE(fs::exists(folder / "SaveData.json.broken2"));
  platform::Engine::Reset();
}

}  // namespace
