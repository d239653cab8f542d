// Broken configuration: the game still starts and runs, and the log names the
// file, row and column that are wrong.
#include <gtest/gtest.h>

#include <filesystem>

#include "core/Data_GetValue.h"

#include "core/Record_FieldOf.h"

#include "core/sRoot_ConfigManger.h"
#include "core/sRoot_InitRoot.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Node.h"
#include "platform/Paths.h"
#include "platform/Resources.h"
#include "save/sRoot_SaveManager.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using platform::LogCapture;
using platform::LogLevel;

// Gives each test a fresh engine and a data folder of its own. Engine, resource overrides and data
// folder are global, so TearDown undoes all three, or one test's broken tables would reach the
// next.
class BadConfig : public testing::Test {
 protected:
  void SetUp() override {
    platform::Engine::Reset();
    platform::Paths::SetDataFolder(folder);
  }
  void TearDown() override {
    platform::Engine::Reset();
    platform::Resources::ClearOverrides();
    platform::Paths::SetDataFolder({});
  }
  // Boots the root and lets the game clock and the saver run a while.
  void BootAndRun() {
    platform::Node::Create("GameRoot", platform::Engine::Root())->AddComponent<sRoot_InitRoot>();
    platform::Engine::Advance(35.0);
    platform::Engine::Quit();
  }
  // The test's name is part of the folder's name, which keeps the tests apart. This member has to
  // stay above folder, which is built from its path, as members are initialised in the order they
  // are declared.
  TempFolder temp{std::string("badconfig_") + testing::UnitTest::GetInstance()->current_test_info()->name()};
  const fs::path folder = temp.Path() / "data";  // made by the game
};

TEST_F(BadConfig, BrokenLanguageDataIsNamedAndTheGameStillStarts) {
  const struct {
    const char* what;
    const char* xml;  // nullptr: no resource
    const char* says;
  } cases[] = {
      {"missing", nullptr, "Language data missing: Config/xml/Config"},
      {"malformed", "<ROOT><a>x</ROOT>", "Language data Config/xml/Config is not well-formed XML"},
      {"other root", "<LANG><a>x</a></LANG>", "Language data Config/xml/Config is not well-formed XML"},
      {"key twice", "<ROOT><a>1</a><a>2</a></ROOT>", "Language data Config/xml/Config holds the key a twice"},
  };
  for (const auto& c : cases) {
    // SetUp runs once for the whole test, so each case has to clear the engine and the overrides
    // left by the one before.
    platform::Engine::Reset();
    platform::Resources::ClearOverrides();
    const fs::path shipped = platform::Resources::Root();
    // An empty resource folder stands for an app shipped without the file.
    if (c.xml) platform::Resources::Override("Config/xml/Config", c.xml);
    else platform::Resources::SetRoot(folder / "no_resources");
    LogCapture log;
    BootAndRun();
    // Put back before the assertions, because a failing ASSERT leaves the function at once and
    // would keep the empty resource folder in place for later tests.
    platform::Resources::SetRoot(shipped);
    EXPECT_TRUE(log.ContainsSubstring(LogLevel::Error, c.says)) << c.what;
    ASSERT_TRUE(sRoot_SaveManager::instance) << c.what;
    EXPECT_TRUE(fs::exists(folder / "SaveData.json")) << c.what;
  }
}

TEST_F(BadConfig, EveryGameTableMissingOrGarbledStillStarts) {
  // An empty but well-formed language file keeps the broken input to the tables.
  platform::Resources::Override("Config/xml/Config", "<ROOT/>");
  // Cells of every kind of wrongness under the names the game reads.
  for (const char* table : {"monster_type", "dungeon_type", "attribute_type", "player_level", "item_type",
                            "item_strengthen", "item_RndAttribute", "drop_type", "skill_type", "buff_type",
                            "talent_type", "shop_type", "daily_type"})
    platform::Resources::Override(std::string("Config/csv/") + table, "id,x\r\n1,\"open\r\nabc,-\r\n\r\n,,,\r\n");
  LogCapture log;
  BootAndRun();
  ASSERT_TRUE(sRoot_InitRoot::instance);
  EXPECT_TRUE(log.Count(LogLevel::Error) > 0);
}

TEST_F(BadConfig, UnparsableCellNamesFileRowAndColumn) {
  sRoot_ConfigManger config;
  // GetTableData_To_Class is given only a table name, so the tables have to be reachable through
  // this static pointer. It points at a local object and must be cleared before the test returns.
  sRoot_ConfigManger::instance = &config;
  config.AddTable("player_level", "id,exp\r\n1,12x\r\n");
  struct Row {
    int id = 0;
    // Starts at 5 so that the 0 expected below can only come from the failed cell: the default is
    // overwritten, not kept.
    int exp = 5;
    // Ties each column name to a member, which is how the reader knows where a cell goes. The list
    // is static, so it is built once and the returned reference stays valid.
    static const Record_FieldList<Row>& Fields() {
      static const Record_FieldList<Row> fields = {Record_Field<Row>::Of("id", &Row::id),
                                                   Record_Field<Row>::Of("exp", &Row::exp)};
      return fields;
    }
  };
  std::map<int, std::shared_ptr<Row>> cache;
  LogCapture log;
  Data_GetValue::GetTableData_To_Class(1, "player_level", cache, std::make_shared<Row>());
  EXPECT_EQ(cache[1]->exp, 0);
  EXPECT_EQ(log.Texts(LogLevel::Error),
            (std::vector<std::string>{
                "Configuration table Config/csv/player_level, row id 1, column exp: \"12x\" is not an integer; 0 is used"}));
  // A table that is not there at all: one line for the table, none per field.
  log.Clear();
  Data_GetValue::GetTableData_To_Class(1, "monster_type", cache, std::make_shared<Row>());
  Data_GetValue::GetTableData_To_Class(2, "monster_type", cache, std::make_shared<Row>());
  EXPECT_EQ(log.Texts(LogLevel::Error),
            (std::vector<std::string>{"无此表>>>:monster_type (no table Config/csv/monster_type was loaded)"}));
  sRoot_ConfigManger::instance = nullptr;
}

}  // namespace
