/*
 * Exercises the configuration tables and the language data behind them: rows are looked up by id
 * and column name, and failures answer with a fixed text and an error in the log. Most tests feed
 * small tables through AddTable or resource overrides, with a LogCapture opened just before the
 * calls whose messages matter. The last test drives the static step-by-step preparation, which
 * parses tables ahead of a load, and requires the next load to end up with the same tables as one
 * that parses for itself.
 */
#include "core/sRoot_ConfigManger.h"

#include <gtest/gtest.h>

#include "platform/Log.h"
#include "platform/Resources.h"

namespace {

using platform::LogCapture;
using platform::LogLevel;

class ConfigFixture : public testing::Test {
 protected:
  // The overrides and the language data are static, so they would outlive the fixture and leak
  // into the next test.
  void TearDown() override {
    platform::Resources::ClearOverrides();
    sRoot_ConfigManger::xml_ConifgData.clear();
  }
  sRoot_ConfigManger config;
};

TEST_F(ConfigFixture, LookupFindsTheFirstRowOfAnIdHeaderIncluded) {
  // The header's first cell reads "5", and id 3 appears twice.
  config.AddTable("t", "5,name,hp\r\n3,first,10\r\n3,second,20\r\n5,five,50\r\n07,seven,70\r\n");
  EXPECT_EQ(config.GetDataByIDAndName("t", 3, "name"), "first");
  // The lookup starts at the header, whose first cell matches id 5 before the data row does, so
  // the answer is the header's own cell.
  EXPECT_EQ(config.GetDataByIDAndName("t", 5, "name"), "name");
  LogCapture log;
  // Ids are compared as text: 7 becomes "7", which is not the cell "07".
  EXPECT_EQ(config.GetDataByIDAndName("t", 7, "hp"), "数据查找不到！");
  EXPECT_TRUE(log.Contains(LogLevel::Error, "数据查找不到>>>:t,表id：:7,字段：:hp"));
}

TEST_F(ConfigFixture, HasRowSeesDataRowsOnlyAndNeverLogs) {
  // The header's first cell reads "5" and "9"; 5 also has a data row, 9 does not.
  config.AddTable("t", "5,name\r\n3,first\r\n\r\n5,five\r\n07,seven\r\n");
  config.AddTable("nine", "9,name\r\n1,one\r\n");
  LogCapture log;
  EXPECT_TRUE(config.HasRow("t", 3));
  EXPECT_TRUE(config.HasRow("t", 5));
  EXPECT_FALSE(config.HasRow("t", 7));  // "07" is not 7 in decimal
  EXPECT_FALSE(config.HasRow("nine", 9));
  EXPECT_TRUE(config.HasRow("nine", 1));
  EXPECT_FALSE(config.HasRow("unknown", 1));
  EXPECT_TRUE(log.Texts(LogLevel::Error).empty());
}

TEST_F(ConfigFixture, MissingRowOrColumnGivesTheNotFoundTextAndOneErrorEach) {
  config.AddTable("t", "id,name\r\n1,a\r\n2\r\n");
  LogCapture log;
  EXPECT_EQ(config.GetDataByIDAndName("t", 9, "name"), "数据查找不到！");
  EXPECT_EQ(config.GetDataByIDAndName("t", 1, "nope"), "数据查找不到！");
  // Row 2 is shorter than the header: no cell for "name".
  EXPECT_EQ(config.GetDataByIDAndName("t", 2, "name"), "数据查找不到！");
  // The whole list is compared, so an extra, missing or reordered message fails too.
  EXPECT_EQ(log.Texts(LogLevel::Error),
            (std::vector<std::string>{"数据查找不到>>>:t,表id：:9,字段：:name", "数据查找不到>>>:t,表id：:1,字段：:nope",
                                      "数据查找不到>>>:t,表id：:2,字段：:name"}));
}

TEST_F(ConfigFixture, EmptyTableAnswersNoSuchTableWithoutLog) {
  // A table that is known but has no rows gives the same answer as an unknown one, but without the
  // error.
  config.AddTable("empty", "");
  LogCapture log;
  EXPECT_EQ(config.GetDataByIDAndName("empty", 1, "id"), "无此表");
  EXPECT_EQ(log.Entries().size(), 0u);
}

TEST_F(ConfigFixture, UnknownTableAnswersNoSuchTableAndLogsOncePerTable) {
  LogCapture log;
  EXPECT_EQ(config.GetDataByIDAndName("missing", 1, "id"), "无此表");
  EXPECT_EQ(config.GetDataByIDAndName("missing", 2, "hp"), "无此表");
  EXPECT_EQ(config.Get_CsvMaxRow("missing"), 0);
  EXPECT_EQ(config.Get_CsvMaxRow("other"), 0);
  // Five calls would be too many messages: "missing" is asked for three times and "other" once,
  // yet each name logs once, and lookup and row count share that memory.
  EXPECT_EQ(log.Texts(LogLevel::Error),
            (std::vector<std::string>{"无此表>>>:missing (no table Config/csv/missing was loaded)",
                                      "无此表>>>:other (no table Config/csv/other was loaded)"}));
}

TEST_F(ConfigFixture, RowCountIncludesHeaderAndBlankLines) {
  std::string text = "id,v\r\n";
  for (int i = 1; i <= 9; ++i) text += std::to_string(i) + ",x\r\n";
  config.AddTable("nine", text);
  EXPECT_EQ(config.Get_CsvMaxRow("nine"), 10);
  // The line break that ends row 9 adds no row, but a second one after it makes a blank row: 1
  // header + 9 + 1 = 11.
  config.AddTable("blank", text + "\r\n");
  EXPECT_EQ(config.Get_CsvMaxRow("blank"), 11);
  // The blank row's only cell is empty and matches no id.
  LogCapture log;
  EXPECT_EQ(config.GetDataByIDAndName("blank", 0, "id"), "数据查找不到！");
}

TEST_F(ConfigFixture, LoadsEveryTableOfTheCsvFolderByName) {
  platform::Resources::Override("Config/csv/zz_fixture_a", "id,v\r\n1,alpha\r\n");
  // The text starts with a UTF-8 byte order mark. Left in place it would become part of the first
  // header cell, and the column "id" would not be found.
  platform::Resources::Override("Config/csv/zz_fixture_b", "\xEF\xBB\xBFid,v\r\n1,beta\r\n");
  config.LoadCsvData();
  EXPECT_EQ(config.GetDataByIDAndName("zz_fixture_a", 1, "v"), "alpha");
  EXPECT_EQ(config.GetDataByIDAndName("zz_fixture_b", 1, "id"), "1");
}

TEST_F(ConfigFixture, XmlLanguageDataIsReadFromRootChildren) {
  platform::Resources::Override("Config/xml/Config", "<ROOT><a>x</a><b>y <i>z</i></b></ROOT>");
  ASSERT_TRUE(config.ReadXmlData("Config/xml/Config"));
  EXPECT_EQ(sRoot_ConfigManger::GetValue("a"), "x");
  // Text of nested elements is joined in document order: "y " and "z" give "y z".
  EXPECT_EQ(sRoot_ConfigManger::GetValue("b"), "y z");
  EXPECT_EQ(sRoot_ConfigManger::GetValue("c"), std::nullopt);
}

TEST_F(ConfigFixture, BrokenLanguageDataStopsBeforeTheTables) {
  platform::Resources::Override("Config/csv/zz_fixture_a", "id,v\r\n1,alpha\r\n");
  // In turn: a tag that is not closed, a key given twice, and a wrong root element. Each must log
  // exactly one error and leave the tables unloaded.
  for (const char* xml : {"<ROOT><a>x</ROOT>", "<ROOT><a>1</a><a>2</a></ROOT>", "<OTHER/>"}) {
    sRoot_ConfigManger::xml_ConifgData.clear();
    platform::Resources::Override("Config/xml/Config", xml);
    sRoot_ConfigManger fresh;
    LogCapture log;
    fresh.Awake();
    EXPECT_EQ(fresh.csv_ConifgData.count("zz_fixture_a"), 0u) << xml;
    EXPECT_EQ(log.Count(LogLevel::Error), 1u) << xml;
  }
}

TEST_F(ConfigFixture, LanguageChangedReachesSubscribersOnly) {
  sRoot_ConfigManger::SetupLanguage("en");  // no subscriber: nothing happens
  std::string seen;
  const int token = sRoot_ConfigManger::Subscribe_LanguageChanged([&](const std::string& type) { seen = type; });
  sRoot_ConfigManger::SetupLanguage("cn");
  EXPECT_EQ(seen, "cn");
  // The subscriber list is static and the callback refers to the local seen, so it must be removed
  // before the test returns.
  sRoot_ConfigManger::onLanguageChanged.erase(token);
}

}  // namespace

TEST(ConfigPrepared, TablesParsedAheadAreTheTablesALoadWouldRead) {
  // Beside the real tables: a packed one of many rows, read in parts, and a damaged one.
  std::string packed = "#steps 0\r\nid,v\r\n1,a\r\n";
  // Each row stores the step 1, so the ids add up to 2, 3 and so on; the row holding v4000 gets id
  // 4000.
  for (int i = 2; i <= 4000; ++i) packed += "1,v" + std::to_string(i) + "\r\n";
  platform::Resources::Override("Config/csv/zz_packed", packed);
  platform::Resources::Override("Config/csv/zz_damaged", "#steps 0\r\nid\r\n1\r\nx\r\n");
  const auto names = platform::Resources::ListFolder("Config/csv");
  ASSERT_GE(names.size(), 12u);
  std::size_t steps = 0;
  double progress = 0.0;
  while (sRoot_ConfigManger::Prepare_NextTable()) {
    // The bound turns a preparation that never finishes into a failure instead of an endless loop.
    ASSERT_LE(++steps, 10 * names.size());
    EXPECT_GT(sRoot_ConfigManger::Prepare_Progress(), progress);  // every step moves on
    progress = sRoot_ConfigManger::Prepare_Progress();
  }
  // Progress is measured in tables. It ends at the table count although there were more steps than
  // tables, so a part of a table adds a fraction.
  EXPECT_EQ(progress, static_cast<double>(names.size()));
  // A plain table takes one step, the packed one more than one part.
  EXPECT_GT(steps, names.size());
  EXPECT_FALSE(sRoot_ConfigManger::Prepare_NextTable());  // nothing left, and it says so again

  sRoot_ConfigManger ahead, plain;
  LogCapture log;
  ahead.LoadCsvData();  // takes the parsed tables
  plain.LoadCsvData();  // parses them itself: nothing is left over from the steps
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Configuration table Config/csv/zz_damaged is damaged: row 3 column 0 is no step: \"x\""));
  // The log was opened after the preparation, so the load that takes parsed tables must still
  // report the damaged one itself.
  EXPECT_EQ(log.Count(LogLevel::Error), 2u);  // once for each load
  EXPECT_EQ(plain.GetDataByIDAndName("zz_packed", 4000, "v"), "v4000");
  ASSERT_EQ(ahead.csv_ConifgData.size(), plain.csv_ConifgData.size());
  for (const auto& [name, table] : plain.csv_ConifgData) {
    ASSERT_EQ(ahead.csv_ConifgData.at(name).size(), table.size()) << name;
    const int lastId = std::stoi(std::string(table[table.size() - 1][0]));
    const std::string column(table[0][table[0].size() - 1]);
    EXPECT_EQ(ahead.GetDataByIDAndName(name, lastId, column), plain.GetDataByIDAndName(name, lastId, column)) << name;
  }
  // A later start prepares again from the beginning.
  EXPECT_TRUE(sRoot_ConfigManger::Prepare_NextTable());
  // Loading uses up what the line above prepared, so that it does not wait for a later test.
  sRoot_ConfigManger().LoadCsvData();
  platform::Resources::ClearOverrides();
}
