/*
 * Runs the table import and the check of its source folder against real files in a temporary
 * folder. The import tests write GBK tables under "GameConfig", run the copy or the conversion,
 * then compare the resulting bytes and the captured log lines. The check is tested on byte strings
 * first and then on a folder, where its answer must name the path at fault.
 */
#include "TableImport.h"
#include "TableSourceCheck.h"

#include <gtest/gtest.h>

#include <fstream>

#include "platform/Log.h"
#include "support/TempFolder.h"
#include "support/TestFiles.h"

namespace {

namespace fs = std::filesystem;
using platform::LogCapture;
using platform::LogLevel;

std::string ReadText(const fs::path& file) { return TestFiles::ReadText(file); }

// The file and the folders on its way.
void WriteText(const fs::path& file, const std::string& text) {
  fs::create_directories(file.parent_path());
  TestFiles::WriteText(file, text);
}

class TableImportFixture : public testing::Test {
 protected:
  fs::path Csv() const { return data / "Resources" / "Config" / "csv"; }
  // Has to stay declared before `data`, which is initialised from its path; members are built in
  // order of declaration.
  TempFolder temp{"table_import"};
  const fs::path data = temp.Path();
};

TEST_F(TableImportFixture, CopiesTablesAndReencodesEachOnceToUtf8WithBom) {
  const std::string gbk = "id,name\r\n1,\xD6\xD0\xCE\xC4\r\n";  // "中文"
  WriteText(data / "GameConfig" / "monster_type.csv", gbk);
  WriteText(data / "GameConfig" / "monster_type.csv.meta", "meta");
  WriteText(data / "GameConfig" / "sub" / "drop_type.csv", gbk);
  // Lies only in the destination, so its absence afterwards shows that the conversion deletes such
  // files and that the copy did not merely skip them.
  WriteText(Csv() / "old.csv.meta", "stale");
  LogCapture log;
  TableImport import(data);
  ASSERT_TRUE(import.CopyCsvAndChangeToUTF8("", ""));
  // The two characters take two bytes each in GBK and three each here, after the three bytes of
  // the byte-order mark.
  const std::string utf8 = "\xEF\xBB\xBFid,name\r\n1,中文\r\n";
  EXPECT_EQ(ReadText(Csv() / "monster_type.csv"), utf8);
  EXPECT_EQ(ReadText(Csv() / "sub" / "drop_type.csv"), utf8);
  EXPECT_FALSE(fs::exists(Csv() / "monster_type.csv.meta"));
  EXPECT_FALSE(fs::exists(Csv() / "old.csv.meta"));
  // Comparing the whole list proves a single conversion: a second pass would log the line again
  // and read text that is already UTF-8 as GBK.
  EXPECT_EQ(log.Texts(LogLevel::Info), std::vector<std::string>{"格式转换完成！"});
  // The authoring copy is untouched.
  EXPECT_EQ(ReadText(data / "GameConfig" / "monster_type.csv"), gbk);
}

TEST_F(TableImportFixture, MissingFoldersAreReported) {
  TableImport import(data);
  {
    LogCapture log;
    EXPECT_FALSE(import.CopyCsvAndChangeToUTF8("", ""));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "源目录不存在"));
  }
  {
    LogCapture log;
    import.Conversion();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "找不到文件夹路径！"));
  }
  {
    WriteText(data / "GameConfig" / "a.csv", "x");
    // A regular file cannot hold a sub-folder, so creating "blocker/csv" must fail. The source
    // exists by now, which leaves the destination as the only cause.
    WriteText(data / "blocker", "a file where the destination folder should be");
    LogCapture log;
    EXPECT_FALSE(import.CopyCsvAndChangeToUTF8((data / "GameConfig").string(), (data / "blocker" / "csv").string()));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "创建失败"));
  }
}

TEST(TableSourceCheck, RefusesWhatIsNotATableAndNamesWhere) {
  const struct {
    std::string bytes;
    const char* problem;  // empty: a table
  } cases[] = {
      {"id,name\r\n1,\xD6\xD0\xCE\xC4\r\n", ""},
      {"id,name\r\n1,a\r\n2,\"b,c\"\r\n", ""},
      {"", "t.csv: empty, not a table"},
      {"id,name\n1,a\n", "t.csv: no row ends in CR LF, not a table"},
      {"\x89PNG\r\n\x1a\n\x00\x00", "t.csv: line 1 is not a header of column names"},
      {"id,name\r\n1,a,b\r\n", "t.csv: line 2 has 3 cells, the header 2"},
      {"id,name\r\n\xFF\xFF\r\n", "t.csv: not GBK text"},
  };
  // The bad cases stop at different checks. The PNG signature gets as far as the header check
  // because 0x89 and "P" form a valid GBK pair and the signature contains a CR LF.
  for (const auto& c : cases) {
    const auto problem = TableSourceCheck::TableProblem(c.bytes, "t.csv");
    if (std::string(c.problem).empty()) {
      EXPECT_FALSE(problem) << *problem;
    } else {
      ASSERT_TRUE(problem) << c.problem;
      // rfind from position 0 tests for a prefix, because the header message goes on to quote the
      // offending cell.
      EXPECT_EQ(problem->rfind(c.problem, 0), 0u) << *problem;
    }
  }
}

TEST_F(TableImportFixture, TheFolderCheckNamesTheMissingFolderAndTheFirstBadTable) {
  EXPECT_EQ(TableSourceCheck::FirstProblem(data / "GameConfig"), (data / "GameConfig").string() + ": no such folder");
  WriteText(data / "GameConfig" / "a.csv", "id,name\r\n1,a\r\n");
  // Sorts after the good "a.csv" and sits in a sub-folder, so finding it takes a check that
  // descends and continues past a good table.
  WriteText(data / "GameConfig" / "b" / "c.csv", "garbage");
  WriteText(data / "GameConfig" / "notes.txt", "not a table, not checked");
  const auto problem = TableSourceCheck::FirstProblem(data / "GameConfig");
  ASSERT_TRUE(problem);
  EXPECT_EQ(*problem, (data / "GameConfig" / "b" / "c.csv").string() + ": no row ends in CR LF, not a table");
}

}  // namespace
