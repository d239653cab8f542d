// An import never harms the save it would replace: a text of any size or
// depth, or holding any value no run writes, is refused with a message that
// names what is wrong, and every file of the data folder stays byte for byte
// as it was. A good one, however padded, restarts the game on it.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "core/sRoot_InitRoot.h"
#include "items/Item_Manager.h"
#include "save/Game_Statistics.h"
#include "save/Save_Archive.h"
#include "save/Save_Transfer.h"
#include "save/sRoot_SaveManager.h"
#include "support/GameHarness.h"
#include "support/TestFiles.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kLogin = "Canvas/UI_Dynamic/Panel_Login/Button_OpenMainPanel";

Save_Data& Record() { return *sRoot_SaveManager::instance->cDataSave; }

// Every file under the folder with its bytes.
std::map<std::string, std::string> Snapshot(const fs::path& folder) {
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(folder))
    if (entry.is_regular_file()) files[fs::relative(entry.path(), folder).string()] = TestFiles::ReadText(entry.path());
  return files;
}

// The value of `key` in a save document's typed entry.
nlohmann::json& Value(nlohmann::json& save, const char* key) { return save[key]["value"]; }

class ImportSafety : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(game.Boot());
    ASSERT_TRUE(game.Tap(kLogin));
    Record().NowDungeon = 9000036;
    Record().MaxDungeon = 9000040;
    Record().PlayerLevel = 12;
    sRoot_InitRoot::instance->item_Manager->AddItem(100001, 3, nullptr);
    game.Advance(1.0);
    const nlohmann::json doc = nlohmann::json::parse(Save_Transfer::Export_Text());
    save = doc["save"];
    stats = doc["stats"];
  }
  std::string Archive(const nlohmann::json& s) const {
    return Save_Archive::Write(s, stats, game.Now(), 8 * 3600);
  }

  GameHarness game;
  nlohmann::json save;
  nlohmann::json stats;
};

TEST_F(ImportSafety, ARefusedImportNamesTheFirstBadValueAndChangesNoFile) {
  using Edit = void (*)(nlohmann::json&);
  const struct {
    const char* what;
    Edit edit;
    const char* says;
  } cases[] = {
      {"a layer of 10^9", [](nlohmann::json& s) { Value(s, "NowDungeon") = 1000000000; }, "NowDungeon 1000000000"},
      {"a deepest layer past the content", [](nlohmann::json& s) { Value(s, "MaxDungeon") = 9099999; }, "MaxDungeon 9099999"},
      {"a level of 10^9", [](nlohmann::json& s) { Value(s, "PlayerLevel") = 1000000000; }, "PlayerLevel 1000000000"},
      {"skills that do not exist",
       [](nlohmann::json& s) { Value(s, "List_PlayerWeapon") = {-1, 99999999, 0}; }, "List_PlayerWeapon holds -1"},
      {"gold below 0", [](nlohmann::json& s) { Value(s, "Gold_L") = -5000000000LL; }, "Gold_L -5000000000"},
      {"gems below 0", [](nlohmann::json& s) { Value(s, "GemNum") = -999999; }, "GemNum -999999"},
      {"a shop price below 0",
       [](nlohmann::json& s) { Value(s, "Dic_NowShop")[0][1]["shop_basedata"]["costvalue"] = -100000000; },
       "Dic_NowShop: offer"},
      {"base attributes overridden in the bag",
       [](nlohmann::json& s) {
         for (auto& entry : Value(s, "Dic_PlayerItem"))
           if (entry[0] != 0) entry[1]["attribute_basedatalist"] = {0, 999999999, 0, 0, 0, 0, 0, 0, 0};
       },
       "carries base attributes its item row does not give"},
      {"talent points of 2^31-1", [](nlohmann::json& s) { Value(s, "ResidueTalentPoint") = 2147483647; },
       "ResidueTalentPoint 2147483647"},
      {"a talent past its last level", [](nlohmann::json& s) { Value(s, "Dic_PlayerTalentList") = {{4001, 41}}; },
       "talent 4001 at level 41"},
      {"a time of -2^31", [](nlohmann::json& s) { Value(s, "LogoutTime") = -2147483647 - 1; }, "LogoutTime -2147483648"},
  };
  const fs::path folder = game.SaveFolder();
  const auto before = Snapshot(folder);
  for (const auto& c : cases) {
    nlohmann::json edited = save;
    c.edit(edited);
    const Save_Transfer::Result result = Save_Transfer::Import(Archive(edited));
    EXPECT_FALSE(result.ok) << c.what;
    EXPECT_NE(result.message.find(c.says), std::string::npos) << c.what << ": " << result.message;
    EXPECT_EQ(Snapshot(folder), before) << c.what;
  }
  EXPECT_EQ(game.Restarts(), 0);
  EXPECT_EQ(Record().PlayerLevel, 12);
}

TEST_F(ImportSafety, TextsOfAnySizeOrDepthAreRefusedBeforeTheyAreRead) {
  const fs::path folder = game.SaveFolder();
  const auto before = Snapshot(folder);
  const std::string good = Archive(save);
  const struct {
    const char* what;
    std::string text;
    const char* says;
  } cases[] = {
      {"a good export padded past the limit", good + std::string(Save_Archive::MaxTextBytes, ' '), "too large"},
      {"50 MB of text", std::string(50u << 20, 'x'), "too large"},
      {"200,000 levels of nesting", std::string(200000, '[') + std::string(200000, ']'), "nests deeper"},
      {"deep nesting inside the save",
       std::string(good).insert(good.find("\"save\":") + 7, std::string(40, '[')) , "nests deeper"},
  };
  for (const auto& c : cases) {
    const Save_Transfer::Result result = Save_Transfer::Import(c.text);
    EXPECT_FALSE(result.ok) << c.what;
    EXPECT_NE(result.message.find(c.says), std::string::npos) << c.what << ": " << result.message;
    EXPECT_EQ(Snapshot(folder), before) << c.what;
  }
}

// A valid export padded with spaces to over a megabyte is the export itself.
TEST_F(ImportSafety, APaddedGoodExportIsImportedWhole) {
  nlohmann::json edited = save;
  Value(edited, "PlayerLevel") = 30;
  const std::string padded = std::string(700000, ' ') + Archive(edited) + std::string(700000, ' ');
  const Save_Transfer::Result result = Save_Transfer::Import(padded);
  ASSERT_TRUE(result.ok) << result.message;
  game.Frame();
  ASSERT_EQ(game.Restarts(), 1);
  EXPECT_EQ(Record().PlayerLevel, 30);
  EXPECT_EQ(Record().NowDungeon, 9000036);
}

// The backup an import keeps must itself read back; when the save in play
// would not, nothing is written at all.
TEST_F(ImportSafety, NoBackupIsKeptOfASaveThatDoesNotReadBackAndNothingChanges) {
  const fs::path folder = game.SaveFolder();
  const auto before = Snapshot(folder);
  const std::string good = Archive(save);
  Record().PlayerLevel = 1000000000;  // what memory gone bad might hold
  const Save_Transfer::Result result = Save_Transfer::Import(good);
  EXPECT_FALSE(result.ok);
  EXPECT_NE(result.message.find("could not be kept as a backup"), std::string::npos) << result.message;
  EXPECT_EQ(Snapshot(folder), before);
}

}  // namespace
