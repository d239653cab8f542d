// The save texts in tests/fixtures/saves are shared with the page's journal
// tests (tests/page): the page only restores a journalled save the game itself
// would take, so the game's own check must give each file the verdict
// cases.json records, the same verdict the page's check is tested against.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "app/GameServices.h"
#include "platform/Paths.h"
#include "platform/SaveStore.h"
#include "save/Save_Archive.h"
#include "save/Save_Check.h"
#include "save/Save_Data.h"
#include "save/sRoot_SaveManager.h"
#include "support/TempFolder.h"
#include "support/TestFiles.h"

namespace {

const std::filesystem::path kFixtures = std::filesystem::path(GAME_RESOURCE_DIR) / ".." / "tests" / "fixtures" / "saves";

// The game's verdict on a save file's text: the checks an import goes through
// (the record's keys present, every value one a run can hold).
Save_Archive::Checked GameVerdict(const std::string& text) {
  const nlohmann::json save = nlohmann::json::parse(text, nullptr, false);
  if (save.is_discarded() || !save.is_object()) {
    Save_Archive::Checked refused;
    refused.message = "not a JSON object";
    return refused;
  }
  const nlohmann::json stats = nlohmann::json::object();
  const nlohmann::json archive = {{"game", Save_Archive::GameName}, {"format", Save_Archive::Format},
                                  {"checksum", Save_Archive::ChecksumOf(save, stats)}, {"save", save},
                                  {"stats", stats}};
  return Save_Archive::Check(archive.dump());
}

TEST(SaveFixtures, TheGameGivesEachSharedSaveTheRecordedVerdict) {
  const nlohmann::json cases = nlohmann::json::parse(TestFiles::ReadText(kFixtures / "cases.json"));
  ASSERT_FALSE(cases.empty());
  for (const auto& c : cases) {
    const std::string file = c.at("file").get<std::string>();
    const auto verdict = GameVerdict(TestFiles::ReadText(kFixtures / file));
    EXPECT_EQ(verdict.ok, c.at("loadable").get<bool>()) << file << ": " << verdict.message;
  }
}

// What play writes is never refused: the simulator's saves after two months
// of visits and 200 hours of play (the level cap, the last layers, hundreds of
// talents, a full bag) pass every value check against the game's own tables.
TEST(SaveFixtures, SavesOfLongSimulatedPlayPassEveryValueCheck) {
  TempFolder folder("simsaves");
  platform::Paths::SetDataFolder(folder.Path());
  GameServices::Start();
  for (const char* file : {"sim-casual-60d.json", "sim-active-200h.json"}) {
    const nlohmann::json save = nlohmann::json::parse(TestFiles::ReadText(kFixtures / file));
    platform::SaveStore store("");
    store.SetAll(save);
    Save_Data record;
    EXPECT_EQ(sRoot_SaveManager::Read_Record(store, record), "") << file;
    EXPECT_EQ(Save_Check::Check(record).First(), "") << file;
    EXPECT_GT(record.PlayerLevel, 900) << file << " is long play";
    // And as an import.
    const auto verdict = Save_Archive::Check(Save_Archive::Write(save, nlohmann::json::object(),
                                                                 platform::DateTime::FromParts(2027, 1, 1, 0, 0, 0), 0));
    EXPECT_TRUE(verdict.ok) << file << ": " << verdict.message;
  }
  GameServices::Stop();
  platform::Paths::SetDataFolder({});
}

}  // namespace
